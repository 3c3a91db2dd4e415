/*
 * Sends offers through one placement handler on a simulated device and checks when an offer is
 * shown, refused or forgotten. Place hands the handler an offer as JSON and judges the outcome by
 * two signals: the ShowStoreEvent that the fixture's listener records in shown, and the callback
 * that lets the next placement go on. The offers live in slots, one for each type, inside the
 * TimedOfferState that local storage holds and State() reads. Time passes through Skip, which
 * moves the clock at once, or through Run and Step, which play frames.
 */
#include "game/ui/store/timed_offers.h"

#include <nlohmann/json.hpp>

#include "backend/services/authentication/authentication_service.h"
#include "backend/services/storage/storage_service.h"
#include "engine/application/window.h"
#include "engine/content/content_library.h"
#include "engine/core/clock.h"
#include "engine/core/types/serialization.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/text.h"
#include "game/ui/store/purchase_data.h"
#include "game/ui/store/store_bindings.h"
#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire {
namespace {

class TimedOffersTest : public ShellTest {
 protected:
  TimedOffersTest() : ShellTest(InstallStore) {
    handler = CreateAsset<TimedOfferPlacementHandler>();
    // The handler is created outside the container, so its dependencies must be injected before
    // the first Invoke.
    Root().Inject(*handler);
    Events().AddListener<ShowStoreEvent>(this, [this](const ShowStoreEvent& event) { shown.push_back(event.data.id); });
  }

  Container& Root() { return device.GetWorld().RootContainer(); }
  TimedOfferState& State() { return Root().Resolve<Backend::LocalStorage<TimedOfferState>>()->Value(); }

  // Whether the placement showed its offer; either way it has let the next placement go on.
  bool Place(int id, TimedOfferType type) {
    // The list grows through the whole test, so a showing is told by its growth and not by its
    // having entries.
    const std::size_t before = shown.size();
    int continued = 0;
    const Json data{
        {"id", id}, {"i", {{{"s", "coins_1"}, {"t", 0}}}}, {"t", 3600}, {"o", static_cast<int>(type)}, {"c", 86400}};
    handler->Invoke(data, [&] { ++continued; });
    const bool showed = shown.size() > before;
    // One that shows goes on when its popup closes, which these tests leave to the store.
    EXPECT_EQ(continued, showed ? 0 : 1) << id;
    return showed;
  }

  void Skip(double seconds) { device.GetWorld().GetClock().Skip(seconds); }

  std::shared_ptr<TimedOfferPlacementHandler> handler;
  std::vector<int> shown;
};

TEST_F(TimedOffersTest, ASlotIsBusyWhileItsOfferLastsAndCoolsDownAfter) {
  ASSERT_TRUE(Place(1, TimedOfferType::Wild3ItemStore));
  const std::int64_t validUntil = State().GetOffer(TimedOfferType::Wild3ItemStore)->validUntil;
  EXPECT_EQ(validUntil, device.GetWorld().GetClock().UnixSeconds() + 3600);

  Skip(10);
  // The first slot is still busy here, but an offer of another type has a slot of its own.
  EXPECT_TRUE(Place(2, TimedOfferType::TimedOffer));
  // At its very last second the handler still counts the offer as showing.
  Skip(3590);
  EXPECT_EQ(device.GetWorld().GetClock().UnixSeconds(), validUntil);
  EXPECT_FALSE(Place(3, TimedOfferType::Wild3ItemStore));
  // Now 4000 seconds after the first showing: the offer ended 400 seconds ago, and its cooldown
  // alone keeps the slot closed.
  Skip(400);
  EXPECT_FALSE(Place(3, TimedOfferType::Wild3ItemStore));
  // The skips add up to 10 + 3590 + 400 + 82400 = 86400 seconds, so the cooldown counts from the
  // showing. Counted from the offer's end it would last until 90000, and this placement would be
  // refused.
  Skip(86400 - 4000);
  EXPECT_TRUE(Place(3, TimedOfferType::Wild3ItemStore));
  EXPECT_EQ(State().GetOffer(TimedOfferType::Wild3ItemStore)->data.id, 3);
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
}

// The popup's timer and the button's, started half a second apart, agree at every frame, and each shows its next
// second as the calendar's turns, so that a screen that shows both is drawn once a second.
TEST_F(TimedOffersTest, TimersOfAnOfferTurnTogetherWithTheCalendarsSecond) {
  World& world = device.GetWorld();
  auto& library = world.Get<ContentLibrary>();
  library.Open(ProgramFolder() / ContentLibrary::kFolderName);
  ASSERT_TRUE(Place(1, TimedOfferType::TimedOffer));
  // Hides the fixture's list of the same name; here it reads the first text under a timer.
  const auto shown = [](SceneObject& timer) { return timer.GetComponentsInChildren<Text>().front()->GetText(); };
  SceneObject& first = Instantiate(world.RootContainer(), library.LoadTemplate("store/timer"));
  device.Run(0.5);
  SceneObject& second = Instantiate(world.RootContainer(), library.LoadTemplate("store/timer"));
  std::int64_t last = world.GetClock().UnixSeconds();
  std::string before = shown(first);
  int turns = 0;
  for (int frame = 0; frame < 200; ++frame) {
    world.Step();
    const std::int64_t now = world.GetClock().UnixSeconds();
    // Compared at every frame, since two timers that each counted from their own start would
    // differ for half of every second.
    ASSERT_EQ(shown(first), shown(second)) << frame;
    if (shown(first) != before) {
      EXPECT_NE(now, last) << "changed within a second of the calendar, at frame " << frame;
      ++turns;
    }
    before = shown(first);
    last = now;
  }
  // Without this, texts that never change would pass the loop.
  EXPECT_GE(turns, 2);
}

TEST_F(TimedOffersTest, ABoughtOfferIsNotShownAgain) {
  Root().Resolve<PurchaseData>()->RecordPurchasedOffer(7);
  EXPECT_FALSE(Place(7, TimedOfferType::TimedOffer));
  // The refused offer left nothing in the slot, so the next one is shown at once with no cooldown
  // to wait for.
  EXPECT_EQ(State().GetOffer(TimedOfferType::TimedOffer), nullptr);
  EXPECT_TRUE(Place(8, TimedOfferType::TimedOffer));
}

TEST_F(TimedOffersTest, AnOlderFilesSingleOfferMovesIntoItsSlotAndASignOutForgetsAll) {
  TimedOfferState older;
  // The older layout has one offer with its end beside it, and neither a type nor a cooldown; it
  // is expected in the TimedOffer slot with a cooldown of 0.
  PopulateFromText(older, R"({"offer": {"id": 5, "i": [{"s": "coins_2", "t": 1}], "t": 60}, "validUntil": 1234})");
  Root().Inject(older);
  const auto* moved = older.GetOffer(TimedOfferType::TimedOffer);
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->data.id, 5);
  EXPECT_EQ(moved->data.duration, 60);
  EXPECT_EQ(moved->validUntil, 1234);
  EXPECT_EQ(moved->cooldown, 0);
  EXPECT_EQ(ToJson(older).dump().find("\"offer\":{"), std::string::npos);

  ASSERT_TRUE(Place(1, TimedOfferType::TimedOffer));
  std::vector<TimedOfferType> changed;
  // Subscribed after the placement, so the list holds just what the sign-out changes: one entry
  // for the filled slot and none for the empty ones.
  State().offerChanged += [&](TimedOfferType type) { changed.push_back(type); };
  device.Get<Backend::IAuthenticationService>().SignOut();
  device.Run(0.1);
  EXPECT_EQ(State().GetOffer(TimedOfferType::TimedOffer), nullptr);
  EXPECT_EQ(changed, std::vector{TimedOfferType::TimedOffer});
}

}  // namespace
}  // namespace Orvane::Solitaire
