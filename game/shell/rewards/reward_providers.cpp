/*
 * Turns a reward into changes of the player's balances or inventory, and raises an event about
 * them. For balances, the shared Apply calls the subclass's Add and puts the balance it returns in
 * the event, so a new currency only has to supply Add. The bundle changes nothing itself: it
 * passes the reward on to its own providers.
 */
#include "game/shell/rewards/reward_providers.h"

#include "backend/foundation/events/event_service.h"
#include "engine/core/container.h"
#include "game/model/events/purchase_events.h"
#include "game/shell/events/economy_events.h"
#include "game/shell/player/inventory_data.h"
#include "game/shell/player/player_data.h"
#include "game/shell/sound/sound_reference.h"

namespace Orvane::Solitaire {

void AbstractSolitaireRewardProvider::Describe(Type<AbstractSolitaireRewardProvider>& type) {
  type.Base<AbstractRewardProvider>().Field("onRewardSound", &AbstractSolitaireRewardProvider::onRewardSound);
}

void SoftCurrencyRewardProvider::Describe(Type<SoftCurrencyRewardProvider>& type) {
  type.Base<AbstractSolitaireRewardProvider>()
      .Inject(&SoftCurrencyRewardProvider::playerData)
      .Inject(&SoftCurrencyRewardProvider::eventService);
}

void SoftCurrencyRewardProvider::Apply(const Backend::Reward& reward) {
  // Add runs before the event is raised, so listeners find the record already changed.
  const std::int64_t balance = Add(*playerData, reward.quantity);
  eventService->Raise(GainSoftCurrencyEvent(reward.name, reward.quantity, balance));
}

ORVANE_TYPE(CoinsRewardProvider);
std::int64_t CoinsRewardProvider::Add(PlayerData& player, int quantity) const {
  player.SetCoins(player.Coins() + quantity);
  // Read back rather than computed, so the event carries what PlayerData holds after the set.
  return player.Coins();
}

ORVANE_TYPE(FreePlayRewardProvider);
std::int64_t FreePlayRewardProvider::Add(PlayerData& player, int quantity) const {
  player.SetFreePlays(player.FreePlays() + quantity);
  return player.FreePlays();
}

ORVANE_TYPE(StarsRewardProvider);
std::int64_t StarsRewardProvider::Add(PlayerData& player, int quantity) const {
  player.SetStarsEarned(player.StarsEarned() + quantity);
  // The reward raises the stars earned, but the event reports the stars remaining, so the two
  // numbers need not match.
  return player.StarsRemaining();
}

void InventoryItemRewardProvider::ItemData::Describe(Type<ItemData>& type) {
  type.Field("type", &ItemData::type).Field("multiplier", &ItemData::multiplier);
}

ORVANE_TYPE(InventoryItemRewardProvider);
void InventoryItemRewardProvider::Describe(Type<InventoryItemRewardProvider>& type) {
  type.Base<AbstractSolitaireRewardProvider>()
      .Inject(&InventoryItemRewardProvider::inventoryData)
      .Inject(&InventoryItemRewardProvider::eventService)
      .Field("items", &InventoryItemRewardProvider::items);
}

void InventoryItemRewardProvider::Apply(const Backend::Reward& reward) {
  // A reward of 2 with a multiplier of 3 adds 6 of that item. The event follows once, after the
  // whole list is added, and also when the list is empty.
  for (const ItemData& item : items) inventoryData->AddItems(item.type, item.multiplier * reward.quantity);
  eventService->Raise(InventoryAddedEvent());
}

ORVANE_TYPE(BundledRewardProvider);
void BundledRewardProvider::Describe(Type<BundledRewardProvider>& type) {
  type.Base<AbstractSolitaireRewardProvider>()
      .Inject(&BundledRewardProvider::InjectProviders)
      .Field("providers", &BundledRewardProvider::providers);
}

// The reward service injects only the providers on its own list.
void BundledRewardProvider::InjectProviders(Container& container) {
  for (const auto& provider : providers) container.Inject(*provider);
}

void BundledRewardProvider::Apply(const Backend::Reward& reward) {
  // Each provider gets the same reward with its full quantity, in list order; nothing is split
  // between them.
  for (const auto& provider : providers) provider->Apply(reward);
}

}  // namespace Orvane::Solitaire
