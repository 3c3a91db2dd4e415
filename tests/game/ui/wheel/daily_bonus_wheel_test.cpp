#include "game/ui/wheel/daily_bonus_wheel.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/foundation/aspects/aspects.h"
#include "engine/core/files.h"
#include "engine/ui/text.h"
#include "game/shell/config/game_features.h"
#include "game/shell/rewards/reward_source.h"
#include "game/ui/wheel/daily_bonus_wheel_instantiator.h"
#include "game/ui/wheel/daily_wheel_claims.h"
#include "game/ui/wheel/wheel_calls.h"
#include "tests/backend_support/scene_fixture.h"
#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire {
namespace {

using Backend::Reward;

class DailyBonusWheelTest : public ShellTest {
 protected:
  // The wheel's claims are registered at every start, as the game's are.
  DailyBonusWheelTest() : ShellTest([](Container& container) { container.Bind<DailyWheelClaims>().Eager(); }) {
    if (!world.RootContainer().TryResolve<Backend::Aspects>()) world.RootContainer().BindAll<Backend::Aspects>();
    features->enableDailyWheel = true;
    world.RootContainer().BindInstance(features);
    Testing::AddComponent<Text>(world, "Wheel/Popup/Face/Segment/Value");
    Testing::AddComponent<DailyBonusWheelSegment>(world, "Wheel/Popup/Face/Segment",
                                                  R"({"text": {"target": "Wheel/Popup/Face/Segment/Value"}})");
    Testing::ObjectAt(world, "Wheel/Popup/Face/Segment").SetActive(false);
    Testing::ObjectAt(world, "Wheel/Popup").SetActive(false);
  }

  DailyBonusWheel& MakeWheel(int segments = 8) {
    return Testing::AddComponent<DailyBonusWheel>(world, "Wheel",
                                                  R"({
      "mainContainer": "Wheel/Popup", "segmentContainer": "Wheel/Popup/Face",
      "segmentTemplate": "Wheel/Popup/Face/Segment", "segmentCount": )" +
                                                      std::to_string(segments) + R"(, "holdDuration": 0.5,
      "segmentColors": ["#FF0000", "#00FF00"],
      "spinUtility": {"spinDuration": [3, 3], "angularVelocity": [20, 20], "spinCurve": [[0, 0], [1, 1, "OutCubic"]]}})");
  }

  static DailyBonusWheelValues Values(std::vector<Reward> rewards) {
    DailyBonusWheelValues values;
    values.rewards = std::move(rewards);
    return values;
  }

  static std::vector<Reward> Face(int count) {
    std::vector<Reward> rewards;
    for (int i = 0; i < count; ++i) rewards.push_back({"coins", 100 * (i + 1)});
    return rewards;
  }

  bool WheelCollectedOnServer() { return !server.Read("server/players/" + uid + "/dailyWheelCollected").is_null(); }

  World& world = device.GetWorld();
  std::shared_ptr<GameFeatures> features = CreateAsset<GameFeatures>();
};

TEST_F(DailyBonusWheelTest, TheSpinLandsOnThePrizeAndPaysItOnceWhateverIsPressed) {
  DailyBonusWheel& wheel = MakeWheel();
  std::vector<bool> calledBack;
  ASSERT_TRUE(wheel.Show([&calledBack](bool spun) { calledBack.push_back(spun); }, Values(Face(8))));
  // 20 turns a minute for 3 seconds.
  EXPECT_FLOAT_EQ(wheel.SpinUtility().angle, 360);
  SceneObject& face = Testing::ObjectAt(world, "Wheel/Popup/Face");
  ASSERT_EQ(face.Children().size(), 9u);
  const float prizeAngle = face.Children()[1]->LocalEulerAngles().z;
  EXPECT_LE(std::abs(prizeAngle), 11.25f);
  EXPECT_EQ(face.Children()[1]->GetComponentInChildren<Text>()->GetText(), "100");

  wheel.Spin();
  wheel.Spin();
  device.Run(1);
  wheel.Spin();
  wheel.Collect();
  device.Run(4);
  wheel.Collect();
  wheel.Hide();
  device.Run(0.5);

  EXPECT_EQ(Player().Coins(), PlayerData::kStartingCoins + 100);
  EXPECT_TRUE(WheelCollectedOnServer());
  // The wheel's claim has used the day's spin up.
  EXPECT_THAT(calledBack, testing::ElementsAre(false));
  EXPECT_EQ(face.LocalRotation(), kNoRotation);
  EXPECT_FALSE(Testing::ObjectAt(world, "Wheel/Popup").ActiveSelf());
}

TEST_F(DailyBonusWheelTest, AReplyThatCannotFillTheFaceShowsNothing) {
  for (const int count : {0, 1, 7}) {
    DailyBonusWheel& wheel = MakeWheel();
    EXPECT_FALSE(wheel.Show([](bool) {}, Values(Face(count)))) << count;
    wheel.Spin();
    EXPECT_FALSE(Testing::ObjectAt(world, "Wheel/Popup").ActiveSelf()) << count;
    wheel.DestroyYourself();
  }
  // More values than segments would stack on the first ones: the face takes the first eight.
  DailyBonusWheel& wheel = MakeWheel();
  ASSERT_TRUE(wheel.Show([](bool) {}, Values(Face(12))));
  EXPECT_EQ(Testing::ObjectAt(world, "Wheel/Popup/Face").Children().size(), 9u);
  EXPECT_EQ(wheel.GetRewardAtIndex(8), std::nullopt);
}

// The server's eight values cannot fill a face of twelve: the placement goes on, and today's spin stays unused. A
// face of eight is spun, and only then is the spin used up.
TEST_F(DailyBonusWheelTest, OnlyAWheelThatWasSpunUsesTheDaysSpinUp) {
  const auto handler = CreateAsset<DailyBonusWheelPlacementHandler>();
  world.RootContainer().Inject(*handler);
  int continued = 0;
  const auto place = [&] {
    handler->Invoke(Json::object(), [&continued] { ++continued; });
    device.Run(1);
  };

  DailyBonusWheel& large = MakeWheel(12);
  device.Run(0.1);
  place();
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(Testing::ObjectAt(world, "Wheel/Popup").ActiveSelf());
  device.Run(1);
  EXPECT_FALSE(WheelCollectedOnServer());
  large.DestroyYourself();

  DailyBonusWheel& wheel = MakeWheel();
  device.Run(0.1);
  place();
  EXPECT_TRUE(Testing::ObjectAt(world, "Wheel/Popup").ActiveSelf());
  EXPECT_EQ(continued, 1);
  wheel.Spin();
  device.RunUntil([&] { return continued == 2; });
  device.RunUntil([&] { return WheelCollectedOnServer(); });
  // Now and then the wheel lands on a game of pick'em, which pays no coins of its own.
  const Backend::Reward prize = *wheel.Prize();
  EXPECT_EQ(Player().Coins(), PlayerData::kStartingCoins + (prize.name == "coins" ? prize.quantity : 0)) << prize.name;
}

// The prize that the wheel landed on is given once, and the day's spin used up with it, however the answer is lost and
// whatever moment the game dies at after the claim was kept.
struct Loss {
  const char* name;
  bool replyLost = false;
  bool serverDown = false;
  // The writes to this device that the game makes before it dies; none for no death.
  std::optional<int> writes;
};

class DailyWheelLossTest : public DailyBonusWheelTest, public testing::WithParamInterface<Loss> {};

constexpr int kWritesOfAClaim = 14;

std::vector<Loss> Losses() {
  std::vector<Loss> losses{{"ReplyLost", true}, {"ServerDown", false, true}};
  for (int writes = 0; writes <= kWritesOfAClaim; ++writes) losses.push_back({"DiesAfterWrites", false, false, writes});
  return losses;
}

INSTANTIATE_TEST_SUITE_P(Claims, DailyWheelLossTest, testing::ValuesIn(Losses()), [](const auto& info) {
  return std::string(info.param.name) + (info.param.writes ? std::to_string(*info.param.writes) : "");
});

TEST_P(DailyWheelLossTest, ThePrizeIsGivenOnceWithTheDaysSpin) {
  const Log::Listener quiet{[](auto, auto) { return true; }};
  const Loss& loss = GetParam();
  DailyBonusWheel& wheel = MakeWheel();
  ASSERT_TRUE(wheel.Show([](bool) {}, Values(Face(8))));
  server.SetLosingReplies(loss.replyLost);
  if (loss.serverDown) server.Stop();
  wheel.Spin();
  wheel.Collect();
  if (loss.writes) {
    LimitFileWrites(*loss.writes);
    const bool died = device.RunUntilFilesStop(3);
    LimitFileWrites(std::nullopt);
    if (*loss.writes == kWritesOfAClaim) {
      EXPECT_FALSE(died) << "the moments tried end before the prize is kept";
    }
  } else {
    device.Run(3);
    EXPECT_EQ(Player().Coins(), PlayerData::kStartingCoins);
  }
  server.SetLosingReplies(false);
  if (loss.serverDown) server.Start();
  for (int start = 0; start < 2; ++start) {
    Restart();
    device.Run(5);
    EXPECT_EQ(Stored("PlayerData/c"), PlayerData::kStartingCoins + 100);
    EXPECT_EQ(Player().Coins(), PlayerData::kStartingCoins + 100);
    EXPECT_TRUE(WheelCollectedOnServer());
  }
}

}  // namespace
}  // namespace Orvane::Solitaire
