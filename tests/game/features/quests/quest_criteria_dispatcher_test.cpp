/*
 * Follows quest progress from a game event, through the criteria, to the update that the
 * dispatcher sends and the progress stored for the player. Merging is tested by itself; the rest
 * runs on a device with a fake server. There the dispatcher has to wait until quests are enabled
 * and the player has reached the minimum level, and the quest must be stored before events can
 * count toward it.
 */
#include "game/features/quests/quest_criteria_dispatcher.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/services/config/config_service.h"
#include "backend/services/quests/quest_service.h"
#include "engine/core/types/serialization.h"
#include "game/features/quests/quest_criteria.h"
#include "game/features/quests/quest_events.h"
#include "game/model/events/match_events.h"
#include "game/shell/events/economy_events.h"
#include "tests/backend_support/scene_fixture.h"
#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire {
namespace {

using testing::ElementsAre;
using Update = Backend::QuestUpdateData;
using Sent = std::tuple<int, int, int>;

// Turns updates into tuples, which the matchers can compare and print.
std::vector<Sent> Tuples(const std::vector<Update>& updates) {
  std::vector<Sent> tuples;
  for (const Update& update : updates)
    tuples.emplace_back(update.criteriaType, update.criteriaSubType, update.progress);
  return tuples;
}

// Sets up both ways of reporting: earnings go out as they happen, while spending is queued until a
// MatchEndEvent.
std::shared_ptr<QuestCriteriaConfig> Criteria() {
  auto earn = CreateAsset<EarnSoftCurrencyCriteria>();
  Populate(*earn, {{"criteriaType", "EarnSoftCurrency"}, {"gameEventType", "GainSoftCurrencyEvent"}});
  auto spend = CreateAsset<SpendSoftCurrencyCriteria>();
  Populate(*spend, {{"criteriaType", "SpendSoftCurrency"},
                    {"gameEventType", "SpendSoftCurrencyEvent"},
                    {"progressShouldBeQueued", true},
                    {"queueSubmissionEvent", "MatchEndEvent"}});
  auto config = CreateAsset<QuestCriteriaConfig>();
  config->questCriteria = {earn, spend};
  return config;
}

void InstallQuests(Container& container) {
  const auto config = CreateAsset<Backend::QuestServiceConfig>();
  config->SetLazyInstantiation(false);
  Backend::InstallService(container, config);
  container.BindAll<QuestCriteriaConfig>().FromMethod([](Container& source) {
    auto criteria = Criteria();
    // The config is created by hand, so it needs injecting before the container gives it out.
    source.Inject(*criteria);
    return criteria;
  });
}

TEST(QuestCriteriaDispatcherMerge, SumsEachPairInTheOrderOfFirstReports) {
  // The pair 2, 1 adds up to 2. The pair 1, 13 cancels to 0 and still keeps its entry, and a lone
  // -1 stays negative.
  const std::vector<Update> held{{2, 1, 1}, {2, 3, 1}, {2, 1, 1}, {1, 13, 1}, {2, 2, -1}, {1, 13, -1}};
  EXPECT_THAT(Tuples(QuestCriteriaDispatcher::Merge(held)),
              ElementsAre(Sent{2, 1, 2}, Sent{2, 3, 1}, Sent{2, 2, -1}, Sent{1, 13, 0}));
}

class QuestCriteriaDispatcherTest : public ShellTest {
 protected:
  QuestCriteriaDispatcherTest() : ShellTest(&InstallQuests) {}

  void EnableQuests() {
    server.SetRemoteConfig("QuestServiceConfig__enabled", true);
    // Two levels are required, which the player has not reached at first; the test depends on that
    // gap.
    server.SetRemoteConfig("QuestServiceConfig__minimumLevel", 2);
    Finish(device.Get<Backend::IConfigService>().Update());
    device.RunUntil([&] { return !device.Get<Backend::PlayerQuestData>().GetQuests().empty(); });
  }

  // One quest that counts coins earned and spent.
  void AskForCoins() {
    // Types 5 and 6 are the ones the earning and spending criteria report. The stored progress
    // holds one zero for each objective, in the same order.
    const Json objectives = {{{"ct", 5}, {"cst", 0}, {"g", 100}}, {{"ct", 6}, {"cst", 0}, {"g", 100}}};
    Store("PlayerQuestData", {{"ql", {{{"e", 0}, {"o", objectives}, {"r", Json::array()}}}}, {"s", {{{"p", {0, 0}}}}}});
    device.RunUntil([&] { return device.Get<Backend::IQuestService>().GetAllActiveObjectives().size() == 2; });
  }

  // The index follows the order of the objectives: 0 is coins earned, 1 is coins spent.
  int Progress(int objective) { return device.Get<Backend::PlayerQuestData>().GetState(0).GetProgress(objective); }

  QuestCriteriaDispatcher& Start() {
    auto& dispatcher = Testing::AddComponent<QuestCriteriaDispatcher>(device.GetWorld(), "Dispatcher");
    device.Run(0.1);
    return dispatcher;
  }
};

TEST_F(QuestCriteriaDispatcherTest, StartsOnceQuestsAreOnAndSendsReportsAtOnceOrAtTheirEvent) {
  // Both recordings begin before the dispatcher exists, so nothing it raises at its start can be
  // missed.
  auto& initialized = Heard<QuestsInitializedEvent>();
  auto& stored = Heard<Backend::UpdateQuestDatabaseEvent>();
  Start();
  EnableQuests();
  device.Run(0.1);
  // Quests are enabled, but the level is still too low, so the dispatcher has not begun.
  EXPECT_TRUE(initialized.empty());

  // The second level reached.
  Store("PlayerData/m", {{"w", 0}, {"c", 0}, {"l", 1}});
  device.RunUntil([&] { return !initialized.empty(); });
  ASSERT_EQ(initialized.size(), 1u);
  AskForCoins();

  Events().Raise(GainSoftCurrencyEvent("coins", 30));
  Events().Raise(SpendSoftCurrencyEvent("coins", 20));
  Events().Raise(SpendSoftCurrencyEvent("coins", 5));
  device.RunUntil([&] { return stored.size() == 1; });
  // The 30 earned went out alone. The 20 and 5 spent are held, and so the second objective stays
  // at 0.
  EXPECT_THAT(Tuples(stored[0].results), ElementsAre(Sent{5, 0, 30}));
  EXPECT_EQ(Progress(0), 30);
  EXPECT_EQ(Progress(1), 0);

  Events().Raise(MatchEndEvent());
  device.RunUntil([&] { return stored.size() == 2; });
  // The two held reports arrive merged into one, 20 + 5 = 25.
  EXPECT_THAT(Tuples(stored[1].results), ElementsAre(Sent{6, 0, 25}));
  device.RunUntil([&] { return Progress(1) == 25; });

  // The held list went with its event; a later one starts afresh.
  Events().Raise(MatchEndEvent());
  Store("PlayerData/m", {{"w", 0}, {"c", 0}, {"l", 2}});
  device.Run(0.5);
  // A match end with nothing held sends no update, and a further level does not initialise the
  // quests again.
  EXPECT_EQ(stored.size(), 2u);
  EXPECT_EQ(initialized.size(), 1u);
}

}  // namespace
}  // namespace Orvane::Solitaire
