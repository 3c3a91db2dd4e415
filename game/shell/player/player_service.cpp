/*
 * Checks and spends coins, stars and items on the injected records. A check reserves nothing, so
 * the spending methods test the balance again, and their result tells whether the payment took
 * place. They change the record first and then raise the event with what is left.
 */
#include "game/shell/player/player_service.h"

#include "backend/foundation/events/event_service.h"
#include "game/model/events/purchase_events.h"
#include "game/shell/events/economy_events.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(LocalPlayerService);
void LocalPlayerService::Describe(Type<LocalPlayerService>& type) {
  type.Implements<IPlayerService>()
      .Inject(&LocalPlayerService::playerData)
      .Inject(&LocalPlayerService::inventoryData)
      .Inject(&LocalPlayerService::flagData)
      .Inject(&LocalPlayerService::rewardedAdsData)
      .Inject(&LocalPlayerService::eventService);
}

// With {0, 0, 3} started and {0, 0, 2} won, this is false. Once that win is recorded it turns
// true, so ask before SetLastCompletedLevel().
bool LocalPlayerService::IsRepeatLevel() const { return playerData->LastPlayed() <= playerData->MaxPlayed(); }

bool LocalPlayerService::CanAfford(std::int64_t coinAmount, bool showOutOfCoins, bool checkFreePlays) {
  // One free play covers any amount, and is not used up by asking.
  if (checkFreePlays && playerData->FreePlays() > 0) return true;
  if (playerData->Coins() >= coinAmount) return true;
  if (showOutOfCoins) eventService->Raise(OutOfCoinsEvent());
  return false;
}

bool LocalPlayerService::CanAfford(std::int64_t coinAmount, InventoryItemType itemType, bool showOutOfCoins) {
  // A held item ends the check early, so no OutOfCoinsEvent is raised. Free plays do not count
  // here.
  return CanAfford(itemType) || CanAfford(coinAmount, showOutOfCoins, false);
}

bool LocalPlayerService::CanAfford(InventoryItemType itemType) const {
  return inventoryData->GetItemQuantity(itemType) > 0;
}

bool LocalPlayerService::CanAffordStars(int stars) const { return playerData->StarsRemaining() >= stars; }

bool LocalPlayerService::SpendCoins(std::int64_t amount) {
  if (playerData->Coins() < amount) return false;
  playerData->SetCoins(playerData->Coins() - amount);
  // Raised after the change: spending 200 of 500 reports 200 and 300.
  eventService->Raise(SpendSoftCurrencyEvent(kCoins, amount, playerData->Coins()));
  return true;
}

bool LocalPlayerService::SpendStars(int amount) {
  if (!CanAffordStars(amount)) return false;
  // The spent total grows and the earned one stays: 10 earned and 4 spent, less 3 more, leaves 3.
  playerData->SetStarsSpent(playerData->StarsSpent() + amount);
  eventService->Raise(SpendSoftCurrencyEvent(kStars, amount, playerData->StarsRemaining()));
  return true;
}

}  // namespace Orvane::Solitaire
