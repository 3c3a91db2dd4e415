/*
 * Checks the lucky wheel apart from its store: which replies open it, when its two prizes are
 * paid, and how a level's award ends when the popup cannot be loaded. The fixture builds a small
 * wheel out of scene objects and JSON, and tests hand it values through OnValues instead of
 * waiting for the server. Payment runs on a separate path: LuckyWheelClaims gives the first prize
 * with the answer, MinigameData keeps the second, and LuckyWheelSpinRewardProvider pays that one
 * out. The tests therefore count RewardGivenEvent entries before and after the wheel is pressed.
 */
#include "game/ui/wheel/lucky_wheel.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/services/reward/reward_service.h"
#include "backend/services/store/store_service.h"
#include "engine/core/types/serialization.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/shell/config/game_features.h"
#include "game/shell/rewards/minigame_data.h"
#include "game/shell/rewards/reward_source.h"
#include "game/ui/selection/track/level_track_popup_prizes.h"
#include "game/ui/wheel/lucky_wheel_claims.h"
#include "game/ui/wheel/wheel_calls.h"
#include "tests/backend_support/scene_fixture.h"
#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire {
namespace {

using Backend::Reward;

// The second spin is never bought in these tests.
struct ClosedStore : Object, Backend::IStoreService {
  std::shared_ptr<const Backend::IProduct> FindProduct(const std::string&) const override { return nullptr; }
  // Throws instead of returning an operation, so a test that reaches a purchase by mistake fails
  // there and does not sit waiting.
  Backend::IAsyncOperation<> Purchase(const std::string&) override { throw std::logic_error("nothing is for sale"); }
  void RestorePurchases() override {}
};

class LuckyWheelTest : public ShellTest {
 protected:
  LuckyWheelTest() : ShellTest([](Container& container) { container.Bind<LuckyWheelClaims>().Eager(); }) {
    // The store and the features are bound before the wheel is added below, so that both are there
    // when it looks for them.
    world.RootContainer().Bind<Backend::IStoreService>().To<ClosedStore>();
    features->enableLuckyWheel = true;
    world.RootContainer().BindInstance(features);
    std::string wedges;
    for (int i = 0; i < LuckyWheel::kWedges; ++i) {
      const std::string path = "Wheel/Popup/Ring/W" + std::to_string(i) + "/Value";
      Testing::AddComponent<Text>(world, path);
      // Builds the JSON list of wedges, with a comma before each one but the first. The literal is
      // wrapped in a string because two plain character pointers cannot be added.
      wedges += (i ? ", " : "") + std::string(R"({"rewardText": {"target": ")") + path + R"("}})";
    }
    Testing::AddComponent<Text>(world, "Wheel/Popup/First");
    Testing::AddComponent<Text>(world, "Wheel/Popup/Second");
    // Hidden before the wheel exists, so a popup that is seen active later was opened by the
    // wheel.
    Testing::ObjectAt(world, "Wheel/Popup").SetActive(false);
    // Equal ends fix the spin at two seconds, so the tests' runs of three seconds outlast it.
    wheel = &Testing::AddComponent<LuckyWheel>(world, "Wheel", R"({
      "parentContainer": "Wheel/Popup",
      "luckyWheelSpinUtility": {"spinDuration": [2, 2], "spinCurve": [[0, 0], [1, 1, "OutCubic"]],
                                "spinner": "Wheel/Popup/Pointer", "warmupSpins": 3, "segmentContainer": "Wheel/Popup/Ring"},
      "rewardPopups": [{"target": "Wheel/Popup/First", "format": "{0}"}, {"target": "Wheel/Popup/Second", "format": "{0}"}],
      "prizeMarks": [{"reward": "gems", "mark": "<sprite=3>"}],
      "wedgeRewards": [)" + wedges + "]}");
    device.Run(0.1);
  }

  static std::vector<Reward> List(const std::string& name, int count) {
    std::vector<Reward> rewards;
    // Quantities differ within a list, 10, 20, 30 and so on, so one prize can be told from
    // another.
    for (int i = 0; i < count; ++i) rewards.push_back({name, 10 * (i + 1)});
    return rewards;
  }

  static LuckyWheelValues Values(std::vector<std::vector<Reward>> lists) {
    LuckyWheelValues values;
    values.rewards = std::move(lists);
    return values;
  }

  // Opens the wheel as the track's prize does, and answers before the server does; its later answer is not heard.
  void Open(const LuckyWheelValues& values) {
    Events().Raise(ShowLuckyWheelEvent([this] { ++closed; }));
    wheel->OnValues(values);
  }

  bool Shown() { return Testing::ObjectAt(world, "Wheel/Popup").ActiveSelf(); }
  std::string TextAt(const char* path) {
    return Testing::ObjectAt(world, path).GetComponent<Orvane::Text>()->GetText();
  }

  World& world = device.GetWorld();
  std::shared_ptr<GameFeatures> features = CreateAsset<GameFeatures>();
  // Points to a component that the world owns; a test that destroys the wheel must point this at
  // the new one before using it again.
  LuckyWheel* wheel = nullptr;
  int closed = 0;
};

TEST_F(LuckyWheelTest, ARingThatTheReplyCannotFillClosesTheWheel) {
  // Each reply falls short in its own way: no lists, a first list without a second, a first list
  // one prize short, and an empty second list.
  const std::vector<std::vector<Reward>> replies[] = {
      {}, {List("coins", 8)}, {List("coins", 7), List("coins", 8)}, {List("coins", 8), {}}};
  for (const auto& reply : replies) {
    closed = 0;
    // The old wheel goes before the new one is added, so that a single wheel hears the event and
    // closed can be expected to be exactly 1.
    wheel->DestroyYourself();
    wheel = &Testing::AddComponent<LuckyWheel>(world, "Wheel", R"({"parentContainer": "Wheel/Popup"})");
    device.Run(0.1);
    Open(Values(reply));
    EXPECT_FALSE(Shown()) << reply.size();
    EXPECT_EQ(closed, 1) << reply.size();
  }
}

// The first prize comes with the server's answer, the second with the second spin's purchase; the spins and the
// collections only show them.
TEST_F(LuckyWheelTest, EachPrizeIsPaidOnceAndTheSecondOnlyWithItsPurchase) {
  // Listening starts before the claim, since the first prize is given with the answer, before any
  // wheel is shown.
  auto& given = Heard<Backend::RewardGivenEvent>();
  std::shared_ptr<LuckyWheelValues> values;
  device.Get<LuckyWheelClaims>().Claim().Then(
      [&](const std::shared_ptr<LuckyWheelValues>& answer) { values = answer; });
  device.RunUntil([&] { return values != nullptr; });
  const Reward first = values->FirstRewards().front();
  const Reward second = values->SecondRewards().front();
  // The server's lists hold kinds that these tests give no provider for, and such a prize is given as nothing.
  const auto known = [&](const Reward& reward) {
    // Serves as the number of events to expect for a prize: one with a provider, none without.
    return device.Get<Backend::IRewardService>().GetProvider(reward) ? 1u : 0u;
  };
  ASSERT_EQ(given.size(), known(first));
  if (!given.empty()) {
    EXPECT_EQ(given[0].reward, first);
    EXPECT_EQ(std::any_cast<RewardSource>(given[0].source), RewardSource::BonusWheel);
  }
  // The second prize is kept here, unpaid, until the purchased spin is applied.
  EXPECT_EQ(device.Get<MinigameData>().LuckyWheelPrize(), second);
  wheel->OnValues(*values);
  ASSERT_TRUE(Shown());

  // Presses out of turn: a collection before any spin, a second spin during the first, and a
  // second collection. None of them may add to the given prizes.
  wheel->Collect();
  wheel->Spin();
  wheel->Spin();
  device.Run(3);
  wheel->Collect();
  wheel->Collect();
  device.Run(1.5);
  // Not bought: these do nothing.
  wheel->Spin();
  device.Run(3);
  wheel->Collect();
  // Still the count from before the wheel opened, so neither spinning nor collecting has paid
  // anything.
  ASSERT_EQ(given.size(), known(first));
  EXPECT_EQ(Testing::ObjectAt(world, "Wheel/Popup/Pointer").LocalRotation(), kNoRotation);

  // The product's reward, as the store applies it; a second purchase finds no prize kept for it.
  const auto spin = CreateAsset<LuckyWheelSpinRewardProvider>();
  world.RootContainer().Inject(*spin);
  spin->Apply({"lucky_wheel_spin", 1});
  spin->Apply({"lucky_wheel_spin", 1});
  // With providers for both prizes this is 2 and not 3, as the second Apply adds nothing.
  ASSERT_EQ(given.size(), known(first) + known(second));
  // Without a provider the second prize raises no event, and the last entry would be the first
  // prize or the list would be empty.
  if (known(second)) {
    EXPECT_EQ(given.back().reward, second);
    EXPECT_EQ(std::any_cast<RewardSource>(given.back().source), RewardSource::BonusWheel);
  }
  EXPECT_FALSE(device.Get<MinigameData>().LuckyWheelPrize());
}

// The award waits while the popup's template loads, and goes by at once when it could not be had.
TEST_F(LuckyWheelTest, AnAwardWhosePopupCouldNotBeMadeLetsTheLevelGo) {
  // A child container, so the manual asset service is found here first while everything else still
  // comes from the root.
  Container assets(&world.RootContainer());
  assets.BindAll<Testing::ManualAssetService>();
  const auto prize = CreateAsset<LevelTrackWheelPrize>();
  Populate(*prize, Json{{"templateAsset", "screens/wheel/missing"}});
  assets.Inject(*prize);
  Testing::AddComponent<RectTransform>(world, "Results");
  prize->PreparePrize(*Testing::ObjectAt(world, "Results").GetComponent<RectTransform>());
  // Asked for while the template is still loading; the service delivers when told to, so the
  // promise stays pending however long the device runs.
  const Backend::IPromise<> award = prize->AwardPrize();
  device.Run(0.5);
  EXPECT_TRUE(award.IsPending());
  {
    // The log is expected just within this block, around the delivery of a null template that
    // stands for a failed load.
    const Testing::ExpectedLog failure("Failed to load asset `missing`");
    assets.Resolve<Testing::ManualAssetService>()->Deliver("screens/wheel/missing", nullptr);
    device.Run(0.1);
  }
  EXPECT_TRUE(award.IsResolved());
  // A second award after the failure is resolved as soon as it is returned, with no frame run in
  // between.
  EXPECT_TRUE(prize->AwardPrize().IsResolved());
  // Nobody was asked to show a wheel.
  EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace Orvane::Solitaire
