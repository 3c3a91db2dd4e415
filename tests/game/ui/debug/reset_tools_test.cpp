/*
 * Puts known values into the purchase record, the player's counters and the timed offers, calls
 * Reset on a ResetStoreOffers component, and checks what is left and which ToggleHotOfferEvent
 * comes out. The tests reach the stored state through the world's root container and listen to the
 * events that the reset raises.
 */
#include "game/ui/debug/reset_tools.h"

#include "backend/services/local/local_storage.h"
#include "game/shell/player/player_data.h"
#include "game/ui/store/purchase_data.h"
#include "game/ui/store/store_bindings.h"
#include "game/ui/store/store_placement_handler.h"
#include "game/ui/store/timed_offers.h"
#include "tests/backend_support/scene_fixture.h"
#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire::DebugTools {
namespace {

class ResetToolsTest : public ShellTest {
 protected:
  ResetToolsTest() : ShellTest(InstallStore) {}

  Container& Root() { return device.GetWorld().RootContainer(); }
  // Gives a reference to the stored value, so SetOffer in a test changes the state itself.
  TimedOfferState& Offers() { return Root().Resolve<Backend::LocalStorage<TimedOfferState>>()->Value(); }
};

TEST_F(ResetToolsTest, ForgettingOffersClearsWhatWasBoughtAndShownAndListsTheLastHotOfferAgain) {
  auto& reset = Testing::AddComponent<ResetStoreOffers>(device.GetWorld(), "Panel");
  device.Run(0.1);
  auto& purchases = *Root().Resolve<PurchaseData>();
  purchases.RecordPurchasedOffer(7);
  Player().SetLifetimeValue(1998);
  Player().SetLevelsCompletedThisSession(3);
  Offers().SetOffer(TimedOfferType::TimedOffer, TimedOfferData{}, 1000);
  const auto handler = CreateAsset<HotOfferPlacementHandler>();
  Events().Raise(ToggleHotOfferEvent(true, handler.get(), StoreData{.id = 11}));
  // The later event decides what is listed again: id 12, not 11, and as enabled although it was
  // raised here as disabled.
  Events().Raise(ToggleHotOfferEvent(false, handler.get(), StoreData{.id = 12}));
  // Taken after the two raises, so the single event expected below is the one from Reset.
  const auto& listed = Heard<ToggleHotOfferEvent>();

  reset.Reset();
  EXPECT_FALSE(purchases.HasPurchased(7));
  EXPECT_EQ(Player().LifetimeValue(), 0);
  EXPECT_EQ(Player().LevelsCompletedThisSession(), 0);
  EXPECT_EQ(Offers().GetOffer(TimedOfferType::TimedOffer), nullptr);
  ASSERT_EQ(listed.size(), 1);
  EXPECT_TRUE(listed[0].enabled);
  EXPECT_EQ(listed[0].data.id, 12);
  EXPECT_EQ(listed[0].handler.Get(), handler.get());
}

TEST_F(ResetToolsTest, WithoutAHotOfferSeenNothingIsListed) {
  auto& reset = Testing::AddComponent<ResetStoreOffers>(device.GetWorld(), "Panel");
  device.Run(0.1);
  const auto& listed = Heard<ToggleHotOfferEvent>();
  reset.Reset();
  EXPECT_TRUE(listed.empty());
}

}  // namespace
}  // namespace Orvane::Solitaire::DebugTools
