// Anchors its rectangle to the part of the screen that no notch covers, once, when it is created.
#pragma once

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

  // From 0 to 1 on each axis.
  Rect GetSafeArea() const;
  void AdjustContainer() { AnchorTo(GetSafeArea()); }
  void AnchorTo(const Rect& safeArea);

  AxisFlags enableAxis;
  // Uses the larger inset on both sides.
  AxisFlags applySymmetry;

 protected:
  void HandleCreated() override { AdjustContainer(); }
};

}  // namespace Orvane::Solitaire
