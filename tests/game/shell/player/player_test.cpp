/*
 * Checks that a player's coins, progress, items, flags and unlocks outlast a restart and stay with
 * their own account, and that spending, one-time gifts and old local entries keep their rules. The
 * tests make changes through the device's services, then compare the objects on the device with
 * the stored records. Those that restart look their objects up again afterwards.
 */
#include <nlohmann/json.hpp>

#include "game/model/events/purchase_events.h"
#include "game/shell/events/economy_events.h"
#include "game/shell/player/adjust_inventory.h"
#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire {

namespace {

using enum InventoryItemType;

struct PlayerTest : ShellTest {
  InventoryData& Inventory() { return device.Get<InventoryData>(); }
  Backend::LocalStorage<LocalPersistentData>& Local() {
    return device.Get<Backend::LocalStorage<LocalPersistentData>>();
  }

  // Gives 2 of each type through a new component each time, so no state of an earlier component
  // can hold back a second gift.
  void GiveOnce(std::vector<InventoryItemType> types) {
    World& world = device.GetWorld();
    auto& adjust = world.CreateObject("Gift").AddComponent<AdjustInventory>(&world.RootContainer());
    adjust.action = AdjustInventory::Action::AddQuantityOnce;
    adjust.quantity = 2;
    adjust.inventoryTypes = std::move(types);
    adjust.Apply();
  }
};

TEST_F(PlayerTest, TheRecordsComeBackAfterARestartAndNotForAnotherAccount) {
  Player().SetCoins(5'000'000'000);
  EXPECT_TRUE(Player().SetLastCompletedLevel(0, 5, 9));
  // Reaching the same level again is no progress, so this answers false.
  EXPECT_FALSE(Player().SetLastCompletedLevel(0, 5, 9));
  // The world outweighs city and level: {1, 0, 0} is further than {0, 5, 9}.
  EXPECT_TRUE(Player().SetLastCompletedLevel(1, 0, 0));
  // The database turns a map with the keys 0 and 1 into a list.
  Inventory().AddItems(POWER_REMOVE_KEYLESS_LOCK, 1);
  Inventory().AddItems(POWER_REMOVE_BOMB, 4);
  device.Get<FlagData>().SetFlag("seenPowersAdded", true);
  Store("UnlockableData/i", {"spider"});
  EXPECT_EQ(Stored("PlayerData/m"), (nlohmann::json{{"w", 1}, {"c", 0}, {"l", 0}}));
  EXPECT_EQ(Stored("FacebookData/ar"), 0);
  const std::int64_t installed = Player().InstallDate();

  device.Run(2);
  Restart();
  Testing::Synchronize(device);
  EXPECT_EQ(Player().Coins(), 5'000'000'000);
  EXPECT_EQ(Player().MaxPlayed(), (Progression{1, 0, 0}));
  EXPECT_EQ(Player().InstallDate(), installed);
  EXPECT_EQ(Inventory().GetItemQuantity(POWER_REMOVE_BOMB), 4);
  EXPECT_TRUE(device.Get<FlagData>().GetFlag("seenPowersAdded"));
  EXPECT_TRUE(device.Get<UnlockableData>().Owns("spider"));

  // A new guest begins with 10'000 coins and with none of the first account's progress, items or
  // unlocks.
  SwitchToNewGuest();
  EXPECT_EQ(Player().Coins(), 10'000);
  EXPECT_EQ(Player().MaxPlayed(), Progression());
  EXPECT_EQ(Inventory().GetItemQuantity(POWER_REMOVE_BOMB), 0);
  EXPECT_FALSE(device.Get<UnlockableData>().Owns("spider"));
}

TEST_F(PlayerTest, SpendsNoMoreThanThereIs) {
  auto& service = device.Get<IPlayerService>();
  const auto& spent = Heard<SpendSoftCurrencyEvent>();
  Player().SetStarsEarned(5);
  // One coin more than the balance is refused, while the whole balance may go. Refusals raise no
  // spending event, so four calls leave two events, the last with 5 - 3 = 2 stars.
  EXPECT_FALSE(service.SpendCoins(10'001));
  EXPECT_TRUE(service.SpendCoins(10'000));
  EXPECT_TRUE(service.SpendStars(3));
  EXPECT_FALSE(service.SpendStars(3));
  ASSERT_EQ(spent.size(), 2);
  EXPECT_EQ(std::tie(spent[1].itemID, spent[1].amount, spent[1].balance), std::tuple("stars", 3, 2));

  const auto& shortages = Heard<OutOfCoinsEvent>();
  Player().SetFreePlays(1);
  Inventory().AddItems(WILD, 1);
  // No coins are left, so the free play or the WILD has to pay here.
  EXPECT_TRUE(service.CanAfford(500, true, true));
  EXPECT_TRUE(service.CanAfford(500, WILD, true));
  // The free play is not counted when the second argument is false. The last argument decides
  // whether a shortage is announced: this refusal stays silent, and the later one with true raises
  // the single event.
  EXPECT_FALSE(service.CanAfford(500, false, false));
  EXPECT_TRUE(shortages.empty());
  Inventory().ConsumeItem(WILD);
  Inventory().ConsumeItem(POWER_CARD);
  EXPECT_FALSE(service.CanAfford(500, WILD, true));
  EXPECT_EQ(shortages.size(), 1);
  // An item used up keeps its entry at 0, while consuming a POWER_CARD that was never owned adds
  // none.
  EXPECT_EQ(Stored("InventoryData/i"), (nlohmann::json{{"100", 0}}));
}

TEST_F(PlayerTest, ItemsThatAreGivenOnceStayGivenAfterACrash) {
  GiveOnce({POWER_REMOVE_SPINNER, NONE});
  Testing::Synchronize(device);
  Restart();
  Testing::Synchronize(device);
  // WILD is 100 and the spinner's power 4: the same bit, were there only 32.
  GiveOnce({POWER_REMOVE_SPINNER, NONE, WILD, WILD});
  // Every quantity stays 2: giving the spinner's power or NONE again after the restart would make
  // 4, and so would counting both WILDs of the list.
  EXPECT_EQ(Stored("InventoryData/i"), (nlohmann::json{{"-1", 2}, {"4", 2}, {"100", 2}}));
}

TEST_F(PlayerTest, TheFirstAccountInheritsTheDevicesOldEntries) {
  const auto path = device.DataFolder() / "Backend/LocalPersistentData.json";
  // The old layout keeps its entries under "data", with no account named.
  SaveFile(path, R"({"data": {"seenTutorial": true, "visits": 5}})");
  Restart();
  EXPECT_TRUE(Local().Value().Get<bool>("seenTutorial"));
  EXPECT_EQ(Local().Value().Get<std::int64_t>("visits"), 5);
  // The entry holds a bool, so reading it as an integer gives the fallback 7.
  EXPECT_EQ(Local().Value().Get<std::int64_t>("seenTutorial", 7), 7);
  Local().Value().Set("name", "Ann");
  Local().Save();
  Json file = ParseJson(ReadFile(path).value());
  // Saving leaves "data" empty and files the entries under the account's id, so the next account
  // finds nothing to inherit.
  EXPECT_TRUE(file["data"].empty());
  EXPECT_EQ(file["users"][uid]["name"], "Ann");

  SwitchToNewGuest();
  EXPECT_FALSE(Local().Value().Get("seenTutorial"));
}

}  // namespace

}  // namespace Orvane::Solitaire
