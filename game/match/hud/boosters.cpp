/*
 * Prices four boosters from the global setup data, by how often each has been purchased, and turns
 * a purchase into an event that carries the cost. These classes do not change the match
 * themselves. The common button handling is in MatchPurchaseButton, so an override of
 * HandleStarted must call the base version too.
 */
#include "game/match/hud/boosters.h"

#include "backend/services/placements/placement_event.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/model/events/card_events.h"
#include "game/model/events/match_events.h"
#include "game/model/events/purchase_events.h"
#include "game/model/match/match_model.h"
#include "game/shell/config/global_match_setup_data.h"
#include "game/shell/scenes/level_selection_service.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(PurchaseCards);
void PurchaseCards::Describe(Type<PurchaseCards>& type) {
  type.Base<MatchPurchaseButton>().Field("onExtraCards", &PurchaseCards::onExtraCards);
}

void PurchaseCards::HandleStarted() {
  // Read before the base class starts, because GetCost depends on it and would otherwise work with
  // a fee of 0.
  entryFee = levelSelectionService->GetEntryFee();
  MatchPurchaseButton::HandleStarted();
  // Hidden after the base start, so nothing done there can leave the button showing while the
  // stock still has cards.
  HideButton();
  eventService->AddListener<MatchStockPileDepletedEvent>(this, &PurchaseCards::ShowButton);
  eventService->AddListener<StockCardsCreatedEvent>(this, &PurchaseCards::HideButton);
  eventService->AddListener<MVCCardActionEvent>(this, [this](const MVCCardActionEvent& event) {
    if (event.action == PlayingCardAction::ExtraCards) onExtraCards();
  });
}

// The deal itself can use up a stock of one card.
void PurchaseCards::OnMatchStart() {
  // With no open match the button stays as it is.
  if (OpenMatch() && OpenMatch()->StockPile().empty()) ShowButton();
}

int PurchaseCards::GetCost() const { return globalMatchSetupData->GetExtraCardsCost(entryFee, TimesPurchased()); }

void PurchaseCards::Purchase() {
  // The new cards may have to wait for an animation, and a second tap meanwhile would buy them again.
  HideButton();
  eventService->Raise(PurchaseCardsEvent(GetCost()));
  onExtraCards();
}

ORVANE_TYPE(PurchaseWild);
void PurchaseWild::Describe(Type<PurchaseWild>& type) { type.Base<MatchPurchaseButton>(); }

int PurchaseWild::GetCost() const { return globalMatchSetupData->GetWildCardCost(TimesPurchased()); }

void PurchaseWild::Purchase() {
  // The argument is false for a wild card paid from the inventory and true for any other currency.
  // It is raised ahead of the purchase itself.
  eventService->Raise(PauseTimedLevelEvent(CurrencyType() != Currency::Inventory));
  eventService->Raise(PurchaseWildEvent(GetCost()));
}

void PurchaseWild::CompleteStorePurchase() {
  // The base class finishes the purchase first, so the placement event goes out only after that.
  MatchPurchaseButton::CompleteStorePurchase();
  eventService->Raise(Backend::PlacementEvent("purchase_wild"));
}

ORVANE_TYPE(PurchasePowerCard);
void PurchasePowerCard::Describe(Type<PurchasePowerCard>& type) {
  type.Base<MatchPurchaseButton>()
      .Field("minCardsToDestroy", &PurchasePowerCard::minCardsToDestroy)
      .Field("maxCardsToDestroy", &PurchasePowerCard::maxCardsToDestroy)
      .Field("onPlayPowerCard", &PurchasePowerCard::onPlayPowerCard);
}

void PurchasePowerCard::HandleStarted() {
  MatchPurchaseButton::HandleStarted();
  // Purchase does not run this list itself, unlike the one for extra cards. The effects hang on
  // the card being played, so buying one does not set them off twice.
  eventService->AddListener<PlayPowerCardEvent>(this, [this] { onPlayPowerCard(); });
}

int PurchasePowerCard::GetCost() const { return globalMatchSetupData->GetPowerCardCost(TimesPurchased()); }

void PurchasePowerCard::Purchase() {
  // The upper bound is passed as one past the maximum, so the maximum can come up too: 3 and 5
  // become Range(3, 6), for 3, 4 or 5 cards. The event carries the settled number.
  const int count = GetWorld().GetRandom().Range(minCardsToDestroy, maxCardsToDestroy + 1);
  eventService->Raise(PauseTimedLevelEvent(CurrencyType() != Currency::Inventory));
  eventService->Raise(PurchasePowerCardEvent(GetCost(), count));
}

ORVANE_TYPE(ReserveCard);
void ReserveCard::Describe(Type<ReserveCard>& type) { type.Base<MatchPurchaseButton>(); }

void ReserveCard::HandleStarted() {
  MatchPurchaseButton::HandleStarted();
  // Undoes the HideButton in Purchase once the reserved card has been played, so that another can
  // be set aside.
  eventService->AddListener<ReserveCardPlayedEvent>(this, &ReserveCard::ShowButton);
}

int ReserveCard::GetCost() const { return globalMatchSetupData->GetReserveCardCost(TimesPurchased()); }

// Whether a card can be set aside is left to the model, so the rule is kept in one place.
bool ReserveCard::CanUse(const MatchModel& match) const { return match.CanReserve(); }

void ReserveCard::Purchase() {
  eventService->Raise(ReserveCardEvent(GetCost()));
  HideButton();
}

}  // namespace Orvane::Solitaire
