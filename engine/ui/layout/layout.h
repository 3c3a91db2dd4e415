// The base of components that size their object or place its children. All of them run at the end of each frame:
// widths are fitted from the inside out and handed down from the outside in, then heights, so wrapped text works.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Orvane {

class RectTransform;

class Layout : public Component {
 public:
  static void Describe(Type<Layout>& type);

  // For code that must measure before the frame ends.
  static void UpdateAll(World& world);

 protected:
  // An axis is 0 for x and 1 for y. The padding is not part of the content.
  virtual float ContentLength(int axis) const = 0;
  virtual void Arrange(int /*axis*/) {}

  RectTransform& OwnRect() const;
  // The own rectangle without the padding.
  Rect Inside() const;

  void HandleEnabled() override;
  void HandleDisabled() override;

 private:
  void Fit(int axis);

  // Left, top, right, bottom.
  Vec4 padding{0};
  // Whether the object takes the size of its content.
  bool fitWidth = false;
  bool fitHeight = false;
};

// Sizes a label or a picture to what it shows: `ContentFitter: {fitHeight: true}` for wrapped text.
class ContentFitter : public Layout {
 protected:
  float ContentLength(int axis) const override;
};

}  // namespace Orvane
