// What the stage draws. Nothing here keeps dirty flags: the stage asks again every frame, so fields are simply set.
//
// Each camera draws by sorting layer, then sorting order, then far to near, then in the order of the hierarchy. A
// canvas or a SortingGroup takes one place in that order; inside it, only sorting order and the hierarchy count.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Orvane {

class Camera;
class Painter;
class Renderer;
class Sprite;

// What an object inherits from those above it.
struct DrawState {
  struct Group {
    const SceneObject* root;
    const std::string* sortingLayer;
    int sortingOrder;
  };

  float alpha = 1;
  bool blocksRaycasts = true;
  // Under a canvas, one local unit is a layout pixel instead of a world unit.
  bool inCanvas = false;
  // Over all cameras, or through one alone; with neither, through each that sees the object's layer.
  bool overlay = false;
  const Camera* camera = nullptr;
  std::optional<Group> group;
  int orderOffset = 0;
  // In screen pixels.
  std::optional<Rect> clip;
};

// A component that has a say in drawing.
class Visual : public Component {
 public:
  // Changes what this object and those below it are drawn with.
  virtual void Affect(DrawState&) {}
  virtual Renderer* AsRenderer() { return nullptr; }
};

class Renderer : public Visual {
 public:
  static void Describe(Type<Renderer>& type);

  Renderer* AsRenderer() final { return this; }

  // Hands shapes to the painter, which is set to the object's own space and to the opacity that it inherits.
  virtual void Draw(Painter& painter) const = 0;
  // In layout pixels round the object's origin.
  virtual Rect LocalBounds() const { return {}; }
  // What to load ahead of the first Draw().
  virtual void ListSprites(std::vector<std::shared_ptr<Sprite>>&) const {}

  // The upright box round it, in world units.
  Rect Bounds() const;

  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  Color color;
  // Empty for "Default".
  std::string sortingLayer;
  int sortingOrder = 0;
};

// Makes everything at and below its object sort as one, and fades it as one.
class SortingGroup : public Visual {
 public:
  static void Describe(Type<SortingGroup>& type);

  void Affect(DrawState& state) override;

  std::string sortingLayer;
  int sortingOrder = 0;
  float alpha = 1;
};

// The base of canvases, as far as the world needs to know them: below one, local units are layout pixels.
class PixelSpace : public Visual {};

// From layout pixels round an object's origin to the world.
Mat4 PixelsToWorld(const SceneObject& object);
// Quicker, for a caller that knows whether the object is on a canvas.
Mat4 PixelsToWorld(const SceneObject& object, bool inCanvas);

}  // namespace Orvane
