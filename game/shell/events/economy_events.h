// Currencies, the store and advertisements.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "backend/foundation/events/game_event.h"
#include "engine/core/math.h"
#include "game/shell/events/event_fields.h"

namespace Orvane::Solitaire {

// The soft currencies, as rewards and as item ids.
inline constexpr const char* kCoins = "coins";
inline constexpr const char* kStars = "stars";
inline constexpr const char* kFreePlay = "freeplay";

// A prize that a popup has just handed over, seen at that point of the screen: its counter on the top bar flies it
// home from there.
struct RewardFlightEvent : Backend::IGameEvent {
  RewardFlightEvent() = default;
  RewardFlightEvent(std::string reward, Vec2 screenPoint) : reward(std::move(reward)), screenPoint(screenPoint) {}

  std::string reward;
  Vec2 screenPoint{0};
};

struct CurrencyEvent : Backend::IGameEvent, IItemIDEvent, IAmountEvent, IBalanceEvent {
  explicit CurrencyEvent(std::string itemID = {}, std::int64_t amount = 0, std::int64_t balance = 0)
      : itemID(std::move(itemID)), amount(static_cast<float>(amount)), balance(static_cast<float>(balance)) {}
  const std::string& ItemID() const override { return itemID; }
  float Amount() const override { return amount; }
  float Balance() const override { return balance; }

  std::string itemID;
  float amount;
  // After the change. Too coarse for a large balance: show the one in PlayerData.
  float balance;
};

struct GainSoftCurrencyEvent : CurrencyEvent {
  using CurrencyEvent::CurrencyEvent;
};

struct SpendSoftCurrencyEvent : CurrencyEvent {
  using CurrencyEvent::CurrencyEvent;
};

// The item id of these two is the name of an InventoryItemType.
struct GainPremiumCurrencyEvent : CurrencyEvent {
  using CurrencyEvent::CurrencyEvent;
};

struct SpendPremiumCurrencyEvent : CurrencyEvent {
  using CurrencyEvent::CurrencyEvent;
};

struct StoreItemClickEvent : Backend::IGameEvent, IItemIDEvent {
  explicit StoreItemClickEvent(std::string sku = {}) : itemID(std::move(sku)) {}
  const std::string& ItemID() const override { return itemID; }

  std::string itemID;
};

struct StoreTransactionEvent : Backend::IGameEvent, IItemIDEvent, IAmountEvent {
  explicit StoreTransactionEvent(std::string sku = {}, float price = 0) : itemID(std::move(sku)), amount(price) {}
  const std::string& ItemID() const override { return itemID; }
  float Amount() const override { return amount; }

  std::string itemID;
  float amount;
};

struct AdvertisementEvent : Backend::IGameEvent, IAdRewardEvent {
  explicit AdvertisementEvent(bool rewarded = false) : rewarded(rewarded) {}
  bool Rewarded() const override { return rewarded; }

  bool rewarded;
};

struct AdOfferedEvent : AdvertisementEvent {
  using AdvertisementEvent::AdvertisementEvent;
};

struct AdStartedEvent : AdvertisementEvent {
  using AdvertisementEvent::AdvertisementEvent;
};

struct AdSkippedEvent : AdvertisementEvent {
  using AdvertisementEvent::AdvertisementEvent;
};

struct AdCompletedEvent : AdvertisementEvent {
  using AdvertisementEvent::AdvertisementEvent;
};

}  // namespace Orvane::Solitaire
