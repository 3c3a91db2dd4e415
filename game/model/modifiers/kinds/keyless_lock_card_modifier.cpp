/*
 * Opens a lock layer by layer, in the model at once and on the screen when the thrown card lands.
 * PlayCard() counts down and unlists the modifier at zero. Unlock() later redraws the overlay and,
 * at zero, ends with OnRemove().
 */
#include "game/model/modifiers/kinds/keyless_lock_card_modifier.h"

#include "backend/foundation/events/event_service.h"
#include "engine/core/types/type.h"
#include "game/model/events/card_events.h"
#include "game/model/match/match_model.h"
#include "game/model/modifiers/kinds/wild_card_modifier.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(KeylessLockCardModifier);
void KeylessLockCardModifier::Describe(Type<KeylessLockCardModifier>& type) {
  type.Base<BaseCardModifier>().Attach(CardModifierAttribute{kKey});
}

ModelActionResult KeylessLockCardModifier::PlayCard(MatchModel& match) {
  CardModel& thrown = match.RemoveDiscardTop();
  // With three layers left, an ordinary card brings the count to 2 and a wild card to 0.
  hitWithWild = thrown.GetModifier<WildCardModifier>();
  // Counted before the event, for a view that answers it at once.
  playsToClear = hitWithWild ? 0 : std::max(playsToClear - 1, 0);
  eventService->Raise(MVCCardActionEvent(&Card(), PlayingCardAction::OpenKeylessLock, LockHit{&thrown, this}));
  if (hitWithWild) {
    match.DefaultPlay(Card());
  } else if (playsToClear == 0) {
    // Only unlisted here: the overlay stays until Unlock() has shown the last hit.
    Card().UnlistModifier(*this);
  }
  return kStreakable;
}

void KeylessLockCardModifier::OnCardPlayed() {
  Card().UnlistModifier(*this);
  Queue({this, [this] {
           if (keylessLockView) keylessLockView->SetHitWithWild(true);
         }});
}

void KeylessLockCardModifier::Unlock() {
  UpdateView();
  if (playsToClear == 0) OnRemove();
}

void KeylessLockCardModifier::OnRemove() {
  Retire();
  // A removal that did not come through the last hit still has layers on show, so the overlay is
  // told of zero here.
  if (playsToClear != 0 && keylessLockView) keylessLockView->SetPlaysToClear(0);
  playsToClear = 0;
}

void KeylessLockCardModifier::OnShow() {
  UpdateView();
  if (keylessLockView) keylessLockView->OnShow();
}

void KeylessLockCardModifier::OnIntro() {
  if (keylessLockView) keylessLockView->OnIntro();
}

void KeylessLockCardModifier::ShowLock(LockLook look) {
  graphic = keylessLockView = view->AddLock(look);
  UpdateView();
}

void KeylessLockCardModifier::UpdateView() {
  // Lets callers such as FrostCardModifier::IncrementView() come when there is no overlay, since
  // the handle is used unchecked below.
  if (!HasOverlay("KeylessLockView")) return;
  keylessLockView->SetPlaysToClear(playsToClear);
  keylessLockView->SetHitWithWild(hitWithWild);
  view->RefreshSortingOrder();
}

}  // namespace Orvane::Solitaire
