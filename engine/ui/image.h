// A sprite in a rectangle, or a plain colour when it has no sprite. A rectangle that was given no size takes the
// sprite's.
#pragma once

#include "engine/graphics/sprite_look.h"
#include "engine/ui/graphic.h"

namespace Orvane {

class Image : public Graphic, public SpriteLook {
 public:
  static void Describe(Type<Image>& type);

  void Draw(Painter& painter) const override;
  Rect LocalBounds() const override;
  Vec2 PreferredSize() const override { return sprite ? sprite->size : Vec2(0); }
  void ListSprites(std::vector<std::shared_ptr<Sprite>>& sprites) const override { sprites.push_back(sprite); }

 protected:
  void HandleCreated() override;
};

}  // namespace Orvane
