/*
 * Drives a quest log item on a simulated device and checks what a player would see and be paid.
 * The fixture switches the quest service on through remote config and waits for its first quests,
 * then each test replaces them with StoreQuests and builds an item with MakeItem. The item is
 * initialized inside MakeItem, so the quests, and in the last test also the reward advice, have to
 * be in place before it. The tests then read the item's texts and its claim button from the scene,
 * by paths under "Item" and the index.
 */
#include <gmock/gmock.h>

#include "backend/foundation/aspects/aspects.h"
#include "backend/services/config/config_service.h"
#include "backend/services/quests/quest_service.h"
#include "backend/services/reward/reward_service.h"
#include "engine/core/types/serialization.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/features/live_events/live_event_advice.h"
#include "game/features/quests/quest_claims.h"
#include "game/features/quests/quest_criteria.h"
#include "game/features/quests/quest_events.h"
#include "game/features/quests/quest_log_item.h"
#include "game/shell/rewards/reward_providers.h"
#include "tests/backend_support/scene_fixture.h"
#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire {
namespace {

void InstallQuests(Container& container) {
  const auto config = CreateAsset<Backend::QuestServiceConfig>();
  config->SetLazyInstantiation(false);
  Backend::InstallService(container, config);
  container.BindAll<Backend::Aspects>();
  container.Bind<QuestClaims>().Eager();
  // The position in objectiveStrings matters: an objective's "cst" picks its text, so 0 reads "Win
  // levels" and 1 reads "Win classic games".
  container.BindAll<QuestCriteriaConfig>().FromMethod([](Container& source) {
    auto levels = CreateAsset<CompleteLevelCriteria>();
    Populate(*levels, {{"criteriaType", "CompleteLevel"},
                       {"gameEventType", "MatchEndEvent"},
                       {"objectiveStrings", {"Win levels", "Win classic games"}}});
    auto criteria = CreateAsset<QuestCriteriaConfig>();
    criteria->questCriteria = {levels};
    source.Inject(*criteria);
    return criteria;
  });
}

class QuestLogItemTest : public ShellTest {
 protected:
  QuestLogItemTest() : ShellTest(&InstallQuests) {
    server.SetRemoteConfig("QuestServiceConfig__enabled", true);
    Finish(device.Get<Backend::IConfigService>().Update());
    // The service brings quests of its own once it is enabled. Waiting for them here keeps them
    // from arriving after StoreQuests has put the test's quests in their place.
    device.RunUntil([&] { return !device.Get<Backend::PlayerQuestData>().GetQuests().empty(); });
    const auto coins = device.Get<Backend::IRewardService>().GetProvider({"coins", 1});
    // N0 groups thousands and drops decimals, so a quantity of 1500 reads "1,500 coins". The
    // expected texts below depend on it.
    Populate(*dynamic_cast<CoinsRewardProvider*>(coins.Get()), {{"formatString", "{0:N0} coins"}});
  }

  // Two quests that count won levels; the first has no progress at all, and the second shows in the item.
  void StoreQuests(const Json& secondProgress, std::int64_t endTime = 4102444800) {
    const Json objectives = {{{"ct", 7}, {"cst", 0}, {"g", 1}}, {{"ct", 7}, {"cst", 1}, {"g", 2}}};
    // No reward line is expected for "mystery", so each quest has one reward that can be shown and
    // one that can't.
    const Json rewards = {{{"n", "coins"}, {"q", 1500}}, {{"n", "mystery"}, {"q", 3}}};
    // The lists "ql" and "s" run in parallel: entry i of "s" holds the progress of quest i, with
    // one number in "p" for each objective. The first quest's "p" is left empty on purpose.
    Store("PlayerQuestData",
          {{"ql",
            {{{"e", endTime}, {"o", objectives}, {"r", rewards}}, {{"e", endTime}, {"o", objectives}, {"r", rewards}}}},
           {"s", {{{"p", Json::array()}}, {{"p", secondProgress}}}}});
    // The device's copy follows the stored data with a delay, and an item made before this would
    // show the service's own quests.
    device.RunUntil([&] { return device.Get<Backend::PlayerQuestData>().GetState().size() == 2; });
  }

  // The index names the scene objects and also picks the quest. Objects come first, then their
  // controls, then the components that refer to those controls by path, so that each path leads to
  // something when it is looked up.
  QuestLogItem& MakeItem(int index) {
    World& world = device.GetWorld();
    const std::string root = "Item" + std::to_string(index);
    for (const char* part :
         {"", "/Claim", "/Claim/Label", "/Reward", "/One", "/One/Bar", "/One/Text", "/Two", "/Two/Bar", "/Two/Text",
          "/Line0", "/Line0/Icon", "/Line0/Text", "/Line1", "/Line1/Icon", "/Line1/Text"}) {
      Testing::AddComponent<RectTransform>(world, root + part);
    }
    for (const char* icon : {"/Line0/Icon", "/Line1/Icon"}) Testing::AddComponent<Image>(world, root + icon);
    Testing::AddComponent<Button>(world, root + "/Claim");
    for (const char* label : {"/Claim/Label", "/Reward", "/One/Text", "/Two/Text", "/Line0/Text", "/Line1/Text"}) {
      Testing::AddComponent<Text>(world, root + label);
    }
    for (const char* bar : {"/One", "/Two"}) {
      Testing::AddComponent<Slider>(world, root + bar + "/Bar");
      Testing::AddComponent<QuestLogObjective>(
          world, root + bar, fmt::format(R"({{"slider": "{0}{1}/Bar", "text": "{0}{1}/Text"}})", root, bar));
    }
    // Doubled braces are fmt's escape for a literal brace, while {0} becomes the item's root path,
    // as in "Item1/Claim".
    auto& item = Testing::AddComponent<QuestLogItem>(
        world, root,
        fmt::format(R"({{"claimButton": "{0}/Claim", "buttonText": "{0}/Claim/Label", "rewardText": "{0}/Reward",
                        "logObjectives": ["{0}/One", "{0}/Two"], "collectText": "Claim", "failText": "Try again",
                        "rewardLines": [{{"root": "{0}/Line0", "icon": "{0}/Line0/Icon", "text": "{0}/Line0/Text"}},
                                        {{"root": "{0}/Line1", "icon": "{0}/Line1/Icon", "text": "{0}/Line1/Text"}}]}})",
                    root));
    device.Run(0.1);
    item.Initialize(index);
    return item;
  }

  std::string TextAt(const std::string& path) {
    return Testing::ObjectAt(device.GetWorld(), path).GetComponent<Text>()->GetText();
  }
  // Both conditions count, since a button that is hidden can still be interactable and one that is
  // shown can be disabled.
  bool Claimable(const std::string& item) {
    const auto& button = Testing::ObjectAt(device.GetWorld(), item + "/Claim");
    return button.ActiveSelf() && button.GetComponent<Button>()->Interactable();
  }
};

TEST_F(QuestLogItemTest, MissingProgressCountsAsNothingAndAnUnknownRewardHasNoLine) {
  StoreQuests({1, 2});
  // Quest 0 has the empty progress list; the {1, 2} above belongs to quest 1. Each objective
  // therefore falls back to 0 of its goal.
  MakeItem(0);
  EXPECT_EQ(TextAt("Item0/One/Text"), "Win levels: 0/1");
  EXPECT_EQ(TextAt("Item0/Two/Text"), "Win classic games: 0/2");
  EXPECT_EQ(TextAt("Item0/Reward"), "1,500 coins");
  EXPECT_EQ(TextAt("Item0/Line0/Text"), "1,500 coins");
  EXPECT_TRUE(Testing::ObjectAt(device.GetWorld(), "Item0/Line0").ActiveSelf());
  EXPECT_FALSE(Testing::ObjectAt(device.GetWorld(), "Item0/Line1").ActiveSelf());
  EXPECT_FALSE(Claimable("Item0"));
}

TEST_F(QuestLogItemTest, APositionWithoutAQuestIsNeverClaimable) {
  StoreQuests({1, 2});
  // Two quests are stored, at 0 and 1, so position 2 is just past the end. The timer is started
  // and given time to run, as a later refresh must cope with the absent quest too.
  auto& item = MakeItem(2);
  item.SetTimer();
  device.Run(1.5);
  EXPECT_FALSE(Claimable("Item2"));
}

TEST_F(QuestLogItemTest, AnExpiredUnfinishedQuestCanBeClaimedForNothing) {
  // The end time of 1000 is long past, and {1, 0} meets the first goal of 1 but not the second of
  // 2. The button is then open with failText in place of collectText.
  StoreQuests({1, 0}, 1000);
  MakeItem(1);
  EXPECT_TRUE(Claimable("Item1"));
  EXPECT_EQ(TextAt("Item1/Claim/Label"), "Try again");
}

TEST_F(QuestLogItemTest, AClaimPaysWhatALiveEventMadeOfTheRewardAndBringsTheNextQuest) {
  const Backend::PointcutAttribute pointcut{.targetClass = TypeInfo::Find("Orvane.Solitaire.QuestLogItem"),
                                            .joinPointName = "PrepareQuestLogItemReward"};
  ASSERT_TRUE(pointcut.targetClass);
  // The advice has to be enabled before MakeItem, whose Initialize already shows the reward: 1500
  // coins times 2 give the 3,000 expected in both texts.
  ASSERT_TRUE(device.Get<Backend::Aspects>().Enable(
      pointcut, LiveEventAdvice::MultiplyRewardReturnValueBy(std::vector<Json>{2})));
  StoreQuests({1, 2});
  auto& item = MakeItem(1);
  EXPECT_EQ(TextAt("Item1/Reward"), "3,000 coins");
  EXPECT_EQ(TextAt("Item1/Line0/Text"), "3,000 coins");
  ASSERT_TRUE(Claimable("Item1"));
  EXPECT_EQ(TextAt("Item1/Claim/Label"), "Claim");

  // Listening starts before the click, so the event can't be missed.
  auto& completed = Heard<QuestCompletedEvent>();
  const std::int64_t coins = Player().Coins();
  item.OnClaimButtonClick();
  // The label changes within the click itself, before the device has run and an answer could
  // arrive.
  EXPECT_EQ(TextAt("Item1/Claim/Label"), "Sending...");
  device.RunUntil([&] { return !completed.empty(); });
  // What is paid is the multiplied amount that was shown, not the 1500 in the stored quest.
  EXPECT_EQ(Player().Coins(), coins + 3000);
  EXPECT_EQ(completed.size(), 1u);

  // The log follows the data again once the new quest is in.
  device.RunUntil([&] { return Stored("PlayerQuestData/s/1/p") != Json({1, 2}); });
  item.NewQuest();
  EXPECT_FALSE(Claimable("Item1"));
}

}  // namespace
}  // namespace Orvane::Solitaire
