/*
 * Takes a card out of the stock at each strike and returns the scene that shows it, or completes
 * the match if there is none to take. The model changes inside Strike, but the view and the
 * listeners hear of it when the steps run.
 */
#include "game/model/modifiers/counters/card_eater_card_modifier.h"

#include "backend/foundation/events/event_service.h"
#include "engine/core/random.h"
#include "engine/core/types/type.h"
#include "game/model/events/card_events.h"
#include "game/model/match/match_model.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(CardEaterCardModifier);
void CardEaterCardModifier::Describe(Type<CardEaterCardModifier>& type) {
  type.Base<TurnBasedCardModifier>().Attach(CardModifierAttribute{kKey});
}

PortalCardModifier::Scene CardEaterCardModifier::Strike(MatchModel& match) {
  if (match.StockPile().empty()) {
    match.SetMatchComplete();
    // The closing step announces the end instead of shutting the portal, and there is no middle
    // step.
    return {.open = {this, [this] { SetPortalState(true); }},
            .close = Announce({&Card(), PlayingCardAction::EatAllCards})};
  }

  CardModel& eaten = GetCardToEat(match.StockPile());
  match.RemoveFromStock(eaten);
  Scene scene = ThroughPortal({this, [this, &eaten, &match] { ShowEaten(eaten, match); }});
  // Replaces the opening step from ThroughPortal with one that also aims the portal at the card;
  // the usual middle and closing steps are kept.
  scene.open = {this, [this, &eaten] {
                  SetPortalState(true);
                  if (portalView) portalView->SetTarget(eaten);
                }};
  return scene;
}

CardModel& CardEaterCardModifier::GetCardToEat(const CardList& stock) const {
  // The stock must not be empty, which Strike has checked. With five cards, Next gives an index
  // from 0 to 4.
  return useVariant ? *stock[random->Next(static_cast<int>(stock.size()))] : *stock.back();
}

void CardEaterCardModifier::ShowEaten(CardModel& eaten, const MatchModel& match) {
  const auto action = useVariant ? PlayingCardAction::Destroy : PlayingCardAction::EatCard;
  eventService->Raise(MVCCardActionEvent(&eaten, action, CardList{&Card()}));
  // The stock is read when the step runs, after the eaters of this play have taken their cards.
  if (match.StockPile().empty()) eventService->Raise(MatchStockPileDepletedEvent());
}

}  // namespace Orvane::Solitaire
