// The portal that opens on a newly unlocked world.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Orvane {
class Animator;
class Sprite;
class SpriteRenderer;
}  // namespace Orvane

namespace Orvane::Solitaire {

class WorldUnlockPortal : public Component {
 public:
  static void Describe(Type<WorldUnlockPortal>& type);

  void SetWorldSprite(std::shared_ptr<Sprite> sprite);
  void UnlockWorld();

 private:
  Handle<SpriteRenderer> worldSpriteRenderer;
  Handle<Animator> portalAnimator;
};

}  // namespace Orvane::Solitaire
