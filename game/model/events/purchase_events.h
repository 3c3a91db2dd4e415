// Boosters, coins and rewards. Whoever raises a purchase has already charged the player.
#pragma once

#include <string>
#include <utility>

#include "backend/foundation/events/game_event.h"
#include "game/model/events/event_traits.h"
#include "game/model/powers/inventory_item_type.h"

namespace Orvane::Solitaire {

struct AbstractPurchaseEvent : Backend::IGameEvent {
  explicit AbstractPurchaseEvent(int price = 0) : price(price) {}
  // In coins.
  int price;
};

struct PurchaseCardsEvent : AbstractPurchaseEvent {
  using AbstractPurchaseEvent::AbstractPurchaseEvent;
};

struct PurchaseWildEvent : AbstractPurchaseEvent {
  using AbstractPurchaseEvent::AbstractPurchaseEvent;
};

struct PurchasePowerCardEvent : AbstractPurchaseEvent {
  PurchasePowerCardEvent(int price, int count) : AbstractPurchaseEvent(price), count(count) {}
  // How many cards it will destroy.
  int count;
};

struct ReserveCardEvent : AbstractPurchaseEvent {
  using AbstractPurchaseEvent::AbstractPurchaseEvent;
};

struct PurchaseRevertEvent : AbstractPurchaseEvent {
  using AbstractPurchaseEvent::AbstractPurchaseEvent;
};

struct PurchasePowersEvent : AbstractPurchaseEvent, IFailableEvent {
  PurchasePowersEvent(int price, bool failed, std::string type)
      : AbstractPurchaseEvent(price), failed(failed), type(std::move(type)) {}
  bool Failed() const override { return failed; }

  bool failed;
  // The asset name of the power's definition.
  std::string type;
};

// Its price is the store's, in hundredths.
struct PurchaseCoinsEvent : AbstractPurchaseEvent, IFailableEvent {
  PurchaseCoinsEvent(int price, bool failed) : AbstractPurchaseEvent(price), failed(failed) {}
  bool Failed() const override { return failed; }

  bool failed;
};

// A booster was bought with coins or money.
struct MatchPurchaseEvent : Backend::IGameEvent {
  explicit MatchPurchaseEvent(InventoryItemType itemType) : itemType(itemType) {}

  // NONE for a booster that is no item.
  InventoryItemType itemType;
};

struct OutOfCoinsEvent : Backend::IGameEvent {};

struct InventoryAddedEvent : Backend::IGameEvent {};

// The coins that a match paid.
struct MatchRewardEvent : Backend::IGameEvent, IQuantityEvent {
  explicit MatchRewardEvent(std::int64_t quantity = 0) : quantity(quantity) {}
  std::int64_t Quantity() const override { return quantity; }

  std::int64_t quantity;
};

}  // namespace Orvane::Solitaire
