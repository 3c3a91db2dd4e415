/*
 * Clears a key and the lock of the same identity together, or the key alone once no such lock is
 * left. FindLock() serves both cases: over the shown cards it tells whether the lock can be opened
 * now, over the table pile whether the key still has a use. The model changes at once, while the
 * lock's view follows through the queue.
 */
#include "game/model/modifiers/kinds/key_and_lock.h"

#include "backend/foundation/events/event_service.h"
#include "engine/core/types/type.h"
#include "game/model/events/card_events.h"
#include "game/model/events/match_events.h"
#include "game/model/match/match_model.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(LockCardModifier);
void LockCardModifier::Describe(Type<LockCardModifier>& type) {
  type.Base<BaseCardModifier>().Attach(CardModifierAttribute{kKey});
}

void LockCardModifier::Unlock() {
  if (view) view->Hide();
}

// Clears nothing itself: the caller takes the card out of the match first.
void LockCardModifier::RemoveSelf() {
  eventService->Raise(MVCCardActionEvent(&Card(), PlayingCardAction::RemoveFromBoard));
  EndUndoHistory();
}

ORVANE_TYPE(KeyCardModifier);
void KeyCardModifier::Describe(Type<KeyCardModifier>& type) {
  type.Base<BaseCardModifier>().Attach(CardModifierAttribute{kKey});
}

LockCardModifier* KeyCardModifier::FindLock(const CardList& cards) const {
  for (const CardModel* card : cards) {
    auto* lock = card->GetModifier<LockCardModifier>();
    if (lock && lock->Identity() == identity) return lock;
  }
  return nullptr;
}

ModelActionResult KeyCardModifier::PlayCard(MatchModel& match) {
  // Without this, CheckAutoClear() could clear the played key a second time at the end of the
  // play.
  eventService->RemoveListeners(this);
  LockCardModifier* lock = FindLock(match.ShownCards());
  // Only a key that also has a rank, or is wild, can be valid without its lock.
  if (!lock) {
    match.DefaultPlay(Card());
    return kStreakable;
  }
  match.ClearCard(Card());
  match.ClearCard(lock->Card());
  eventService->Raise(MVCCardActionEvent(&Card(), PlayingCardAction::OpenKeyedLock, CardList{&lock->Card()}));
  Queue({lock, &LockCardModifier::Unlock});
  return kStreakable;
}

void KeyCardModifier::OnAttached() {
  eventService->AddListener<ModelEndOfPlayEvent>(this, &KeyCardModifier::CheckAutoClear);
}

void KeyCardModifier::CheckAutoClear(const ModelEndOfPlayEvent& event) {
  MatchModel& match = event.match;
  // The search covers the table pile and not just the shown cards, so a key whose lock is still
  // covered waits for it.
  if (!match.CanLeaveByItself(Card()) || FindLock(match.TablePile())) return;
  eventService->RemoveListeners(this);
  EndUndoHistory();
  match.ClearCard(Card());
  eventService->Raise(MVCCardActionEvent(&Card(), PlayingCardAction::RemoveFromBoard));
  match.CompleteIfCleared();
  match.StartOfPlay();
}

}  // namespace Orvane::Solitaire
