// Something that fills its object's rectangle and can be touched. By itself it draws nothing, which makes an invisible
// touch target.
#pragma once

#include <vector>

#include "engine/graphics/renderer.h"

namespace Orvane {

class RectTransform;

class Graphic : public Renderer {
 public:
  static void Describe(Type<Graphic>& type);

  // The raycast targets under a screen point, front to back: the reverse of the order in which they are drawn. Masks
  // and groups that do not block raycasts are respected; opacity plays no part, nor does being withheld until its
  // pictures have loaded (stage.h).
  static std::vector<Handle<Graphic>> Under(World& world, Vec2 screenPoint);

  void Draw(Painter&) const override {}
  Rect LocalBounds() const override;
  // The size that it would like in a layout.
  virtual Vec2 PreferredSize() const { return Vec2(0); }
  // The upright box round it on the screen.
  Rect ScreenRect() const;

  bool raycastTarget = true;
  // Layout pixels by which the touchable area is larger on every side.
  float raycastPadding = 0;
  // For a backdrop or a blocker: fills the whole window, of any shape, instead of its rectangle.
  bool cover = false;
  // Multiplies the colour; for controls to show their state without losing the designer's colour.
  Color stateTint;

 protected:
  // Null when the object has none.
  RectTransform* GetRect() const;

 private:
  mutable Handle<RectTransform> rect;
};

// Shows all that is drawn before it blurred, over the whole window, and swallows touches. Its alpha fades the blur in.
// While the scene behind stands still, it costs one picture.
class Blur : public Graphic {
 public:
  Blur() { cover = true; }
  void Draw(Painter& painter) const override;
};

}  // namespace Orvane
