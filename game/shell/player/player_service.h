// The one door to the player's records, and to checking and spending what they hold. It goes by the local copies; only
// a game's entry fee is charged by the server, through ILevelSelectionService.
#pragma once

#include <cstdint>

#include "game/shell/player/inventory_data.h"
#include "game/shell/player/player_data.h"
#include "game/shell/player/player_records.h"

namespace Orvane::Solitaire {

class IPlayerService {
 public:
  virtual ~IPlayerService() = default;

  virtual PlayerData& GetPlayerData() const = 0;
  virtual InventoryData& GetInventoryData() const = 0;
  virtual FlagData& GetFlagData() const = 0;
  virtual RewardedAdsData& GetRewardedAdsData() const = 0;

  // The level being played has been won before.
  virtual bool IsRepeatLevel() const = 0;

  // With `showOutOfCoins`, a refusal raises OutOfCoinsEvent. A free play or the item does instead of the coins.
  virtual bool CanAfford(std::int64_t coinAmount, bool showOutOfCoins, bool checkFreePlays) = 0;
  virtual bool CanAfford(std::int64_t coinAmount, InventoryItemType itemType, bool showOutOfCoins) = 0;
  virtual bool CanAfford(InventoryItemType itemType) const = 0;
  virtual bool CanAffordStars(int stars) const = 0;

  // False, with no change and no event, when the player has too few.
  virtual bool SpendCoins(std::int64_t amount) = 0;
  virtual bool SpendStars(int amount) = 0;
};

class LocalPlayerService final : public Object, public IPlayerService {
 public:
  static void Describe(Type<LocalPlayerService>& type);

  PlayerData& GetPlayerData() const override { return *playerData; }
  InventoryData& GetInventoryData() const override { return *inventoryData; }
  FlagData& GetFlagData() const override { return *flagData; }
  RewardedAdsData& GetRewardedAdsData() const override { return *rewardedAdsData; }

  bool IsRepeatLevel() const override;
  bool CanAfford(std::int64_t coinAmount, bool showOutOfCoins, bool checkFreePlays) override;
  bool CanAfford(std::int64_t coinAmount, InventoryItemType itemType, bool showOutOfCoins) override;
  bool CanAfford(InventoryItemType itemType) const override;
  bool CanAffordStars(int stars) const override;
  bool SpendCoins(std::int64_t amount) override;
  bool SpendStars(int amount) override;

 private:
  Handle<PlayerData> playerData;
  Handle<InventoryData> inventoryData;
  Handle<FlagData> flagData;
  Handle<RewardedAdsData> rewardedAdsData;
  Handle<Backend::IEventService> eventService;
};

}  // namespace Orvane::Solitaire
