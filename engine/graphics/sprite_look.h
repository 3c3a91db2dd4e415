// How a sprite fills an area: what SpriteRenderer and Image have in common. A sprite with borders is nine-sliced.
#pragma once

#include <memory>

#include "engine/graphics/painter.h"
#include "engine/graphics/sprite.h"

namespace Orvane {

// The way in which the picture grows with `fillAmount`. The radial ones start at the top.
enum class Fill { Right, Left, Up, Down, Clockwise, Anticlockwise };
ORVANE_ENUM(Fill, Right, Left, Up, Down, Clockwise, Anticlockwise)

struct SpriteLook {
  static void Describe(Type<SpriteLook>& type);

  void SetSprite(std::shared_ptr<Sprite> newSprite) { sprite = std::move(newSprite); }
  void SetFillAmount(float amount) { fillAmount = amount; }

  void Paint(Painter& painter, Rect area, const Color& tint) const;
  // The area, grown about its centre until it fills the viewport.
  Rect Covering(const Painter& painter, const Rect& area) const;

  std::shared_ptr<Sprite> sprite;
  bool flipX = false;
  bool flipY = false;
  // Fits the picture inside the area instead of stretching it.
  bool preserveAspect = false;
  Fill fill = Fill::Right;
  float fillAmount = 1;
  Blend blend = Blend::Normal;
  // Adds this much of the picture's own light, for a flash.
  float emission = 0;
  // Scales the nine-slice borders.
  float sliceScale = 1;
};

}  // namespace Orvane
