/*
 * Shows the new world's picture and starts the portal's animation; the two calls are independent,
 * so the picture must be set before UnlockWorld if it is to be there from the first frame.
 */
#include "game/match/flow/world_unlock_portal.h"

#include "engine/animation/animator.h"
#include "engine/core/types/type.h"
#include "engine/graphics/sprite_renderer.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(WorldUnlockPortal);
void WorldUnlockPortal::Describe(Type<WorldUnlockPortal>& type) {
  type.Base<Component>()
      .Field("worldSpriteRenderer", &WorldUnlockPortal::worldSpriteRenderer)
      .Field("portalAnimator", &WorldUnlockPortal::portalAnimator);
}

void WorldUnlockPortal::SetWorldSprite(std::shared_ptr<Sprite> sprite) {
  worldSpriteRenderer->sprite = std::move(sprite);
}

void WorldUnlockPortal::UnlockWorld() { portalAnimator->SetTrigger("WorldUnlock"); }

}  // namespace Orvane::Solitaire
