/*
 * Takes a bonus card out of the match at the first end of play at which the match lets it leave by
 * itself. The base class owns that sequence, from the listener set up in OnAttached() to the start
 * of the next play. The subclasses fill in only GiveBonus(): one creates stock cards, the other
 * raises an event with extra time.
 */
#include "game/model/modifiers/kinds/bonus_cards.h"

#include "backend/foundation/events/event_service.h"
#include "engine/core/types/type.h"
#include "game/model/events/card_events.h"
#include "game/model/events/match_events.h"
#include "game/model/match/base_match_setup_data.h"
#include "game/model/match/match_model.h"

namespace Orvane::Solitaire {

void BonusCardModifier::Describe(Type<BonusCardModifier>& type) { type.Base<BaseCardModifier>(); }

void BonusCardModifier::OnAttached() {
  eventService->AddListener<ModelEndOfPlayEvent>(this, &BonusCardModifier::CheckShown);
}

void BonusCardModifier::CheckShown(const ModelEndOfPlayEvent& event) {
  MatchModel& match = event.match;
  if (!match.CanLeaveByItself(Card())) return;
  // Listening stops first, so that a later end of play cannot give the bonus twice.
  eventService->RemoveListeners(this);
  EndUndoHistory();
  match.ClearCard(Card());
  // Given before the completion check, so a card whose leaving completes the match still pays.
  GiveBonus(match);
  match.CompleteIfCleared();
  match.StartOfPlay();
}

ORVANE_TYPE(ExtraCardsCardModifier);
void ExtraCardsCardModifier::Describe(Type<ExtraCardsCardModifier>& type) {
  type.Base<BonusCardModifier>().Attach(CardModifierAttribute{kKey}).Inject(&ExtraCardsCardModifier::globalMatchData);
}

void ExtraCardsCardModifier::GiveBonus(MatchModel& match) {
  const CardList newCards = match.CreateStockCards(globalMatchData->cardGiverCount);
  eventService->Raise(
      MVCCardActionEvent(&Card(), PlayingCardAction::ExtraCards, NewStockCards{newCards, match.StockPile()}));
}

ORVANE_TYPE(ExtraTimeCardModifier);
void ExtraTimeCardModifier::Describe(Type<ExtraTimeCardModifier>& type) {
  type.Base<BonusCardModifier>().Attach(CardModifierAttribute{kKey});
}

void ExtraTimeCardModifier::GiveBonus(MatchModel&) {
  eventService->Raise(MVCCardActionEvent(&Card(), PlayingCardAction::ExtraTime));
  // The enumerators equal their seconds, so TEN is raised as 10.
  eventService->Raise(TimedLevelEvent(static_cast<int>(increment)));
}

}  // namespace Orvane::Solitaire
