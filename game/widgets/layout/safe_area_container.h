// Lays its rectangle out against the part of the real screen that no notch covers, in place of the 16:9 frame that the
// canvas keeps to: its anchors, read as parts of its parent's rectangle, are read as parts of that area instead. So a
// counter anchored top_left keeps to the screen's corner however wide the window, and a `fill` rectangle covers the
// whole area. It follows the screen as the window changes.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Orvane::Solitaire {

class SafeAreaContainer : public Component {
 public:
  struct AxisFlags {
    static void Describe(Type<AxisFlags>& type);

    bool operator[](int axis) const { return axis == 0 ? x : y; }

    bool x = false;
    bool y = false;
  };

  static void Describe(Type<SafeAreaContainer>& type);

  // As parts of the parent's rectangle on the screen: beyond 0 and 1 where the screen is larger than that.
  Rect GetSafeArea() const;
  void AdjustContainer() { AnchorTo(GetSafeArea()); }
  void AnchorTo(const Rect& safeArea);

  AxisFlags enableAxis;
  // Uses the larger inset on both sides.
  AxisFlags applySymmetry;

 protected:
  void HandleLateUpdate() override;

 private:
  // The anchors as they were written, before the first adjustment.
  std::optional<Rect> authored;
  std::optional<Rect> adjustedTo;
};

}  // namespace Orvane::Solitaire
