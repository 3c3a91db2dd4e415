/*
 * Hangs a sprite's rectangle on the object's origin by its pivot, and has the look painted into
 * it.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/core/types/type.h"

namespace Orvane {

ORVANE_TYPE(SpriteRenderer);
void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Base<Renderer>().Base<SpriteLook>().Field("size", &SpriteRenderer::size).Field("cover", &SpriteRenderer::cover);
}

void SpriteRenderer::Draw(Painter& painter) const {
  if (sprite) Paint(painter, cover ? Covering(painter, LocalBounds()) : LocalBounds(), color);
}

Rect SpriteRenderer::LocalBounds() const {
  if (!sprite) return {};
  const Vec2 extent = size == Vec2(0) ? sprite->size : size;
  // A flip mirrors the pivot: at 0.25 and 100 wide, x spans -25 to 75, flipped -75 to 25.
  const Vec2 pivot(flipX ? 1 - sprite->pivot.x : sprite->pivot.x, flipY ? 1 - sprite->pivot.y : sprite->pivot.y);
  return {-pivot * extent, (1.f - pivot) * extent};
}

}  // namespace Orvane
