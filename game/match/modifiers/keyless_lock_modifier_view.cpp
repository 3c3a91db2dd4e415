/*
 * Passes the number of layers left, and the cues for a wild hit, for showing and for the intro, on
 * to an animator, whose own integer is the only record of the previous number.
 */
#include "game/match/modifiers/keyless_lock_modifier_view.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"
#include "game/shell/sound/sound_player.h"

namespace Orvane::Solitaire {
namespace {

constexpr char kNumberOfLocks[] = "NumberOfLocks";

}  // namespace

ORVANE_TYPE(KeylessLockModifierView);
void KeylessLockModifierView::Describe(Type<KeylessLockModifierView>& type) {
  type.Base<ModifierView>()
      .Field("animator", &KeylessLockModifierView::animator)
      .Field("soundPlayer", &KeylessLockModifierView::soundPlayer);
}

void KeylessLockModifierView::SetPlaysToClear(int plays) {
  // A card that goes with its scene opens its locks too, and that is no news.
  if (!animator) return;
  // Has to come before the write below, which replaces the old number. From 3 to 2 sounds; 2 to 2,
  // or a first 3 over an integer still at 0, is silent.
  if (plays < animator->GetInteger(kNumberOfLocks) && soundPlayer && CanBeSeen()) soundPlayer->Play();
  animator->SetInteger(kNumberOfLocks, plays);
}

void KeylessLockModifierView::SetHitWithWild(bool hit) {
  if (hit) animator->SetTrigger("HitWithWild");
}

void KeylessLockModifierView::OnShow() { animator->SetTrigger("OnShow"); }

void KeylessLockModifierView::OnIntro() { animator->SetTrigger("OnIntro"); }

}  // namespace Orvane::Solitaire
