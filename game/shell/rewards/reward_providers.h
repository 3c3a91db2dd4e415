// The kinds of reward that go into the player's records. None of them fails, or minds a negative quantity.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "backend/services/reward/reward_provider.h"
#include "game/model/powers/inventory_item_type.h"

namespace Orvane {
class Container;
}

namespace Orvane::Backend {
class IEventService;
}

namespace Orvane::Solitaire {

class InventoryData;
class PlayerData;
class SoundReference;

class AbstractSolitaireRewardProvider : public Backend::AbstractRewardProvider {
 public:
  static void Describe(Type<AbstractSolitaireRewardProvider>& type);

  // For the popup in which the reward is collected; may be null.
  const std::shared_ptr<SoundReference>& OnRewardSound() const { return onRewardSound; }

 private:
  std::shared_ptr<SoundReference> onRewardSound;
};

// Adds to a balance in PlayerData, and raises GainSoftCurrencyEvent.
class SoftCurrencyRewardProvider : public AbstractSolitaireRewardProvider {
 public:
  static void Describe(Type<SoftCurrencyRewardProvider>& type);

  void Apply(const Backend::Reward& reward) final;

 private:
  // Gives the new balance.
  virtual std::int64_t Add(PlayerData& player, int quantity) const = 0;

  Handle<PlayerData> playerData;
  Handle<Backend::IEventService> eventService;
};

class CoinsRewardProvider final : public SoftCurrencyRewardProvider {
  std::int64_t Add(PlayerData& player, int quantity) const override;
};

class FreePlayRewardProvider final : public SoftCurrencyRewardProvider {
  std::int64_t Add(PlayerData& player, int quantity) const override;
};

class StarsRewardProvider final : public SoftCurrencyRewardProvider {
  std::int64_t Add(PlayerData& player, int quantity) const override;
};

class InventoryItemRewardProvider final : public AbstractSolitaireRewardProvider {
 public:
  struct ItemData {
    static void Describe(Type<ItemData>& type);

    InventoryItemType type = InventoryItemType::NONE;
    // How many of it make one of the reward.
    int multiplier = 1;
  };

  static void Describe(Type<InventoryItemRewardProvider>& type);

  void Apply(const Backend::Reward& reward) override;

 private:
  Handle<InventoryData> inventoryData;
  Handle<Backend::IEventService> eventService;
  std::vector<ItemData> items;
};

// Gives the reward through each of several providers, whatever their names.
class BundledRewardProvider final : public AbstractSolitaireRewardProvider {
 public:
  static void Describe(Type<BundledRewardProvider>& type);

  void Apply(const Backend::Reward& reward) override;

 private:
  void InjectProviders(Container& container);

  std::vector<std::shared_ptr<AbstractRewardProvider>> providers;
};

}  // namespace Orvane::Solitaire
