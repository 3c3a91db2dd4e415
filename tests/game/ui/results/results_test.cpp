/*
 * Plays out the end of a won level and checks the coins, the lines on show and what is left in
 * storage. StartLevel sets the player's progress and then builds the initializer, MatchEndEvent
 * makes the win, and activating the results shows and pays it. Win does the last two steps
 * together, while the crash tests raise the event themselves so that a restart can fall in
 * between. Paid measures against the starting coins, so it still holds after a restart.
 */
#include <nlohmann/json.hpp>

#include "backend/services/reward/reward.h"
#include "engine/core/files.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/model/events/match_events.h"
#include "game/model/events/purchase_events.h"
#include "game/shell/config/ui_config.h"
#include "game/shell/scores/score_service.h"
#include "game/ui/results/post_level_results_container.h"
#include "game/ui/results/post_level_results_container_initializer.h"
#include "tests/backend_support/scene_fixture.h"
#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire {
namespace {

using enum InventoryItemType;
using testing::ElementsAre;

// The level's fee is 300. The smaller multiplier is listed first.
class ResultsTest : public ShellTest {
 protected:
  ResultsTest() {
    const auto ui = CreateAsset<UIConfig>();
    ui->streakMilestones = {3, 6};
    world.RootContainer().BindInstance(ui);
    // AdviceCanRaiseTheMultiplier resolves the aspects, so they are bound here unless the shell
    // already has them.
    if (!world.RootContainer().TryResolve<Backend::Aspects>()) world.RootContainer().BindAll<Backend::Aspects>();

    for (const char* label : {"Line/Label", "Line/Reward"}) Testing::AddComponent<Text>(world, label);
    Testing::AddComponent<Image>(world, "Line");
    Testing::AddComponent<PostLevelResultsItemContainer>(
        world, "Line", R"({"label": "Line/Label", "reward": "Line/Reward", "icon": "Line", "countUpTime": 0.2})");
    // The results stay inactive while a level is set up, and Win activates them only after the
    // event, when there is a win to show.
    results.SetActive(false);
    Testing::AddComponent<PostLevelResultsContainer>(world, "Results");
  }

  // With repeat, the level counts as completed before, so its win earns no completion line.
  void StartLevel(bool repeat) {
    Player().SetLastPlayedLevel(0, 0, 0);
    if (repeat) Player().SetLastCompletedLevel(0, 0, 0);
    Testing::AddComponent<PostLevelResultsContainerInitializer>(world, "Popup", R"({
      "resultsContainer": "Results", "itemTemplate": "Line", "totalTemplate": "Line",
      "rewards": {"entryFeePercent": 200, "streakPercents": [0, 50], "stockpileCoins": [20], "timeRemainingReward": 5},
      "multiplierFormat": "x{0} of {1}",
      "multipliers": [{"inventoryItemType": "LEVEL_MULTIPLIER_2X", "scalar": 2},
                      {"inventoryItemType": "LEVEL_MULTIPLIER_3X", "scalar": 3}]})");
  }

  // The lines once they have stopped counting.
  std::vector<std::string> Win(MatchEndEvent win = MatchEndEvent()) {
    Events().Raise(win);
    results.SetActive(true);
    // Longer than the template's countUpTime of 0.2, so the texts are read at their final values.
    device.Run(0.5);
    std::vector<std::string> lines;
    for (const auto& line : results.Children()) {
      const auto labels = line->GetComponentsInChildren<Text>();
      lines.push_back(labels.at(0)->GetText() + ": " + labels.at(1)->GetText());
    }
    return lines;
  }

  std::int64_t Paid() { return Player().Coins() - PlayerData::kStartingCoins; }

  World& world = device.GetWorld();
  SceneObject& results = Testing::ObjectAt(world, "Results");
};

// From the fee of 300, completion pays 200 percent, 600. A streak of 9 is past the second
// milestone, 6, and pays 50 percent, 150. Ten stockpile cards at 20 make 200, and 12 seconds at 5
// make 60.
TEST_F(ResultsTest, EverySourceOfCoinsHasItsLine) {
  StartLevel(false);
  MatchEndEvent win;
  win.maxStreak = 9;
  win.stockpileCount = 10;
  win.secondsLeft = 12;
  EXPECT_THAT(Win(win),
              ElementsAre("Completion: 600", "Streaks: 150", "Stockpile: 200", "Time: 60", "Total Win: 1,010"));
  EXPECT_EQ(Paid(), 1010);
}

TEST_F(ResultsTest, AWinWorthNothingIsAnnouncedButGivesNoCoins) {
  StartLevel(true);
  // Both lists are asked for before the win, so that they hear its events.
  const auto& given = Heard<Backend::GiveRewardEvent>();
  const auto& announced = Heard<MatchRewardEvent>();
  EXPECT_THAT(Win(), ElementsAre("Streaks: 0", "Stockpile: 0", "Total Win: 0"));
  for (const auto& event : given) EXPECT_NE(event.reward.name, "coins");
  EXPECT_EQ(announced.size(), 1u);
}

// Both multipliers are in hand, but the first listed, 2X, is applied and used up: 600 is added to
// 600, and the 3X stays in the inventory.
TEST_F(ResultsTest, TheTotalShowsWhatIsPaidEvenWithALargerMultiplierInHand) {
  auto& inventory = device.Get<InventoryData>();
  inventory.SetValue(LEVEL_MULTIPLIER_2X, 1);
  inventory.SetValue(LEVEL_MULTIPLIER_3X, 1);
  StartLevel(false);
  EXPECT_THAT(Win(), ElementsAre("Completion: 600", "Streaks: 0", "Stockpile: 0", "x2 of 1: 600", "Total Win: 1,200"));
  EXPECT_EQ(Paid(), 1200);
  EXPECT_EQ(inventory.GetItemQuantity(LEVEL_MULTIPLIER_2X), 0);
  EXPECT_EQ(inventory.GetItemQuantity(LEVEL_MULTIPLIER_3X), 1);
}

// The win is worth 1,200 with its multiplier. Killed before the results, the game pays it at the next start, once.
TEST_F(ResultsTest, ACrashBetweenTheWinAndItsResultsLosesNoneOfTheWin) {
  device.Get<InventoryData>().SetValue(LEVEL_MULTIPLIER_2X, 1);
  // As the level selection has read them.
  const auto scores = device.Get<IScoreService>().GetScoresForWorld(0);
  device.RunUntil([&] { return scores->HasValue(); });
  StartLevel(false);
  // The results are never activated here, so the payment can only come from the restart.
  Events().Raise(MatchEndEvent());
  Restart();
  device.RunUntil([&] { return Paid() != 0; });
  EXPECT_EQ(Paid(), 1200);
  EXPECT_EQ(device.Get<InventoryData>().GetItemQuantity(LEVEL_MULTIPLIER_2X), 0);
  EXPECT_EQ(Player().StarsEarned(), 1);
  // A second start finds nothing owed, and the stored coins agree with those in memory.
  Restart();
  device.Run(1);
  EXPECT_EQ(Paid(), 1200);
  EXPECT_EQ(Stored("PlayerData/c"), PlayerData::kStartingCoins + 1200);
}

TEST_F(ResultsTest, TheResultsPayOnceAlsoAfterACrash) {
  StartLevel(false);
  Win();
  EXPECT_EQ(Paid(), 600);
  Restart();
  device.Run(1);
  EXPECT_EQ(Paid(), 600);
  EXPECT_EQ(Player().UnpaidWinnings(), 0);
}

// The game dies at one write to this device after another, from the win on. The next start has the win whole, its
// star with its coins, or none of it, however the writes of the win and of its payment fall.
struct DeathAfterAWinTest : ResultsTest, testing::WithParamInterface<int> {};
// Range leaves out its end, so the limits run from 0 to 8.
INSTANTIATE_TEST_SUITE_P(AtEachWrite, DeathAfterAWinTest, testing::Range(0, 9));

TEST_P(DeathAfterAWinTest, TheNextStartPaysTheWinOnceOrNotAtAll) {
  const auto scores = device.Get<IScoreService>().GetScoresForWorld(0);
  device.RunUntil([&] { return scores->HasValue(); });
  StartLevel(false);
  // Set after the scores are loaded and the level is built, so that the count begins with the
  // writes of the win.
  LimitFileWrites(GetParam());
  Events().Raise(MatchEndEvent());
  results.SetActive(true);
  const bool died = device.RunUntilFilesStop(3);
  // The limit is lifted before the restart, which must be able to write the payment.
  LimitFileWrites(std::nullopt);
  // The largest limit has to outlast all the writes. If the win comes to need more, this fails and
  // shows that the range no longer reaches the last one.
  if (GetParam() == 8) {
    EXPECT_FALSE(died);
  }

  Restart();
  device.Run(2);
  // The star tells whether the win survived: with it 600 coins are due, without it none. The
  // second restart must change neither.
  const int stars = Player().StarsEarned();
  EXPECT_EQ(Paid(), stars > 0 ? 600 : 0);
  Restart();
  device.Run(2);
  EXPECT_EQ(Player().StarsEarned(), stars);
  EXPECT_EQ(Paid(), stars > 0 ? 600 : 0);
  EXPECT_EQ(Stored("PlayerData/c"), PlayerData::kStartingCoins + Paid());
  EXPECT_EQ(Player().UnpaidWinnings(), 0);
}

TEST_F(ResultsTest, AdviceCanRaiseTheMultiplier) {
  const Backend::PointcutAttribute pointcut{.targetClass = &TypeOf<PostLevelResultsContainerInitializer>(),
                                            .joinPointName = "GetLevelRewardMultiplier",
                                            .returnType = {},
                                            .argumentTypes = {}};
  // The advice replaces the multiplier with 4 although the inventory holds none, so 600 becomes
  // 2,400.
  ASSERT_TRUE(device.Get<Backend::Aspects>().Enable(pointcut, [](Backend::Call& call) { call.returnValue = 4; }));
  StartLevel(false);
  EXPECT_EQ(Win().back(), "Total Win: 2,400");
  EXPECT_EQ(Paid(), 2400);
}

}  // namespace
}  // namespace Orvane::Solitaire
