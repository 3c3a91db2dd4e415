// A sprite in the world, with its pivot on the object's origin. Without a sprite it draws nothing.
#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/sprite_look.h"

namespace Orvane {

class SpriteRenderer : public Renderer, public SpriteLook {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  void Draw(Painter& painter) const override;
  Rect LocalBounds() const override;
  void ListSprites(std::vector<std::shared_ptr<Sprite>>& sprites) const override { sprites.push_back(sprite); }

  // In layout pixels; zero for the sprite's own.
  Vec2 size{0};
  // For a backdrop: grows, keeping its shape, until it fills a window of any shape.
  bool cover = false;
};

}  // namespace Orvane
