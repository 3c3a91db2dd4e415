/*
 * Describes what renderers share, converts layout pixels to world space and lets a SortingGroup
 * alter the state handed down to its descendants.
 */
#include "engine/graphics/renderer.h"

#include "engine/core/types/type.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"

namespace Orvane {

void Renderer::Describe(Type<Renderer>& type) {
  type.Base<Component>()
      .Field("color", &Renderer::color)
      .Field("sortingLayer", &Renderer::sortingLayer)
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Property("alpha", &Renderer::Alpha, &Renderer::SetAlpha)
      .Method("SetAlpha", &Renderer::SetAlpha);
}

Mat4 PixelsToWorld(const SceneObject& object) {
  return PixelsToWorld(object, bool(object.GetComponentInParent<PixelSpace>()));
}

Mat4 PixelsToWorld(const SceneObject& object, bool inCanvas) {
  Mat4 matrix = object.LocalToWorld();
  if (!inCanvas) {
    // Scales the axes alone, so 40 layout pixels span one local unit; the translation is in world
    // units already.
    matrix[0] /= kPixelsPerUnit;
    matrix[1] /= kPixelsPerUnit;
  }
  return matrix;
}

Rect Renderer::Bounds() const {
  const Mat4 toWorld = PixelsToWorld(Owner());
  const Rect local = LocalBounds();
  // Adds the extents that both turned axes cover: 100 by 50 turned a quarter becomes 50 by 100.
  const Vec2 size = glm::abs(Vec2(toWorld[0])) * local.Size().x + glm::abs(Vec2(toWorld[1])) * local.Size().y;
  return Rect::Around(toWorld * Vec4(local.Centre(), 0, 1), size);
}

ORVANE_TYPE(SortingGroup);
void SortingGroup::Describe(Type<SortingGroup>& type) {
  type.Base<Component>()
      .Field("sortingLayer", &SortingGroup::sortingLayer)
      .Field("sortingOrder", &SortingGroup::sortingOrder)
      .Field("alpha", &SortingGroup::alpha);
}

void SortingGroup::Affect(DrawState& state) {
  state.alpha *= alpha;
  // The first group to arrive keeps the place in the order; later ones only shift the order inside
  // it. The state points at this component's sortingLayer, so it must not outlive it.
  if (state.group) {
    state.orderOffset += sortingOrder;
  } else {
    state.group = {&Owner(), &sortingLayer, sortingOrder};
  }
}

}  // namespace Orvane
