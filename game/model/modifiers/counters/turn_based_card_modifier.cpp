/*
 * Keeps the count and the flags that decide whether a play counts. The start of a play records
 * whether the card was shown, a play or draw primes the counter, and the arbiter then calls
 * DoModelEndOfPlay, which uses up the priming. An undo comes in through OnRevert, while a new
 * parent over the card leads to Reset.
 */
#include "game/model/modifiers/counters/turn_based_card_modifier.h"

#include "backend/foundation/events/event_service.h"
#include "engine/core/random.h"
#include "engine/core/types/type.h"
#include "game/model/events/card_events.h"
#include "game/model/events/match_events.h"
#include "game/model/events/undo_events.h"
#include "game/model/match/match_model.h"
#include "game/model/modifiers/counters/turn_based_modifier_arbiter.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(TurnBasedCardModifier);
void TurnBasedCardModifier::Describe(Type<TurnBasedCardModifier>& type) {
  type.Base<BaseCardModifier>().Inject(&TurnBasedCardModifier::arbiter).Inject(&TurnBasedCardModifier::random);
}

TurnBasedCardModifier::Steps TurnBasedCardModifier::DoModelEndOfPlay(MatchModel& match) {
  if (!Card().isShown || !Card().Active() || !wasShown || !primed) return {};
  primed = false;
  // A counter at 2 goes to 1 with only the view step; at 1 it reaches 0 and the kind acts.
  Steps steps = --playsToClear == 0 ? OnZeroCounter(match) : Steps();
  // In front, so that the counter is redrawn before the kind's own steps.
  steps.emplace(steps.begin(), this, &TurnBasedCardModifier::UpdateView);
  return steps;
}

void TurnBasedCardModifier::OnRemove() {
  if (arbiter) arbiter->RemoveModifier(*this);
  // The card can outlast its counter, so its callback must go too.
  Card().onParentAdded -= {this, &TurnBasedCardModifier::Reset};
  BaseCardModifier::OnRemove();
}

ModelActionResult TurnBasedCardModifier::PlayCard(MatchModel& match) {
  match.DefaultPlay(Card());
  return kStreakable;
}

void TurnBasedCardModifier::OnCardPlayed() { Card().RemoveModifier(*this); }

void TurnBasedCardModifier::Freeze() {
  isFrozen = true;
  // A play that also brings the frost is not counted, and thawing does not prime again.
  primed = false;
}

void TurnBasedCardModifier::ReadPlacementModifier(const PlacementModifier& placement) {
  // Both are set, since Reset and the repeating kinds return to the initial value.
  playsToClear = initialPlaysToClear = placement.playsToClear;
}

void TurnBasedCardModifier::UpdateView() {
  if (!HasOverlay(OverlayName())) return;
  ShowCounter();
  view->RefreshSortingOrder();
}

Callback<> TurnBasedCardModifier::Announce(MVCCardActionEvent event) {
  // The step owns its event, because it runs after the caller has returned.
  return {this, [this, event = std::move(event)]() mutable { eventService->Raise(event); }};
}

void TurnBasedCardModifier::OnAttached() {
  eventService->AddListener<MVCCardActionEvent>(this, &TurnBasedCardModifier::OnCardAction);
  eventService->AddListener<LastEntryRevertedEvent>(this, &TurnBasedCardModifier::OnRevert);
  eventService->AddListener<ModelStartOfPlayEvent>(this, &TurnBasedCardModifier::OnStartOfPlay);
  // The new card may have covered this one and so reset it. A bomb spawned in the same play has nothing to show yet.
  eventService->AddListener<TableCardGeneratedEvent>(this, [this] {
    if (view) UpdateView();
  });
  arbiter->AddModifier(*this);
  Card().onParentAdded += {this, &TurnBasedCardModifier::Reset};
  // On a card already shown the next play counts; the current one does not, as primed is still
  // false.
  wasShown = Card().isShown;
}

void TurnBasedCardModifier::OnCardAction(const MVCCardActionEvent& event) {
  if (event.action == PlayingCardAction::Play || event.action == PlayingCardAction::Draw) primed = !isFrozen;
}

void TurnBasedCardModifier::OnStartOfPlay() { wasShown = Card().isShown; }

void TurnBasedCardModifier::OnRevert() {
  // The play did not count for a card that was hidden when it began, so there is nothing to give
  // back.
  if (!wasShown || !Card().Active()) return;
  if (Card().isShown) {
    IncrementModel();
    IncrementView();
  } else {
    // The undo has hidden the card again, so the count starts afresh rather than going up by one.
    Reset();
  }
}

void TurnBasedCardModifier::Reset() {
  playsToClear = initialPlaysToClear;
  primed = wasShown = false;
}

}  // namespace Orvane::Solitaire
