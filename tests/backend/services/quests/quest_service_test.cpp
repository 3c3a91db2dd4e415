/*
 * Checks the quest service, the handler that reacts to its setting, and a cache of versioned
 * records. Enable turns the setting on at the server, updates the device's configuration and runs
 * the device until PlayerQuestData holds quests, which the tests then compare with what the
 * service reports.
 */
#include "backend/services/quests/quest_service.h"

#include <nlohmann/json.hpp>

#include "backend/services/config/config_service.h"
#include "backend/services/quests/quest_enable_handler.h"
#include "backend/services/quests/versioned_cache.h"
#include "engine/scene/scene_object.h"
#include "tests/backend_support/scene_fixture.h"
#include "tests/backend_support/services_test.h"

namespace Orvane::Backend {
namespace {

void InstallQuests(Container& container) {
  const auto config = CreateAsset<QuestServiceConfig>();
  config->SetLazyInstantiation(false);
  InstallService(container, config);
}

class QuestServiceTest : public Testing::ServicesTest {
 protected:
  QuestServiceTest() : ServicesTest(&InstallQuests) { SignIn(); }

  void Enable() {
    server.SetRemoteConfig("QuestServiceConfig__enabled", true);
    Finish(device.Get<IConfigService>().Update());
    AwaitQuests();
  }

  void AwaitQuests() {
    device.RunUntil([&] { return !data.GetQuests().empty(); });
  }

  IQuestService& quests = device.Get<IQuestService>();
  PlayerQuestData& data = device.Get<PlayerQuestData>();
};

TEST_F(QuestServiceTest, AsksForTheListOnceEnabledAndForEachNewUser) {
  int lists = 0;
  quests.newQuestList += [&] { ++lists; };
  device.Run(1);
  EXPECT_TRUE(quests.GetAllActiveObjectives().empty());

  Enable();
  device.Run(1);
  // The listener was added before the quests were enabled, so a count of 1 also shows that the
  // disabled service announced no list during the first second.
  EXPECT_EQ(lists, 1);
  EXPECT_EQ(quests.GetAllActiveObjectives().front(), data.GetQuest(0).objectives.front());

  device.Get<IAuthenticationService>().SignOut();
  SignIn();
  AwaitQuests();
  device.Run(1);
  EXPECT_EQ(lists, 2);
}

TEST_F(QuestServiceTest, ReportsProgress) {
  Enable();
  // A copy, so that the reference to its first objective does not depend on data that may change
  // while the device runs.
  const Quest quest = data.GetQuest(0);
  const Objective& first = quest.objectives.front();
  int updates = 0;
  quests.updated += [&] { ++updates; };

  // Both entries name the same criteria. The progress expected is 1, neither their sum of 3 nor
  // the later value of 2.
  quests.UpdateQuests({{first.criteriaType, first.criteriaSubType, 1}, {first.criteriaType, first.criteriaSubType, 2}});
  device.RunUntil([&] { return updates > 0; });
  EXPECT_EQ(data.GetState(0).GetProgress(0), 1);
}

TEST_F(QuestServiceTest, AHandlerMakesTheCallsThatFitTheSettingAtItsCreation) {
  World& world = device.GetWorld();
  // Each call adds a new handler, since the choice between the two calls is made when a handler
  // starts; the state of "Log" then tells which of them was made.
  const auto showsLog = [&](const char* object) {
    Testing::AddComponent<QuestEnableHandler>(world, object, R"({
      "questsEnabled": {"target": "Log", "call": "SetActive", "with": true},
      "questsDisabled": {"target": "Log", "call": "SetActive", "with": false}})");
    device.Run(0.1);
    return Testing::ObjectAt(world, "Log").ActiveSelf();
  };
  EXPECT_FALSE(showsLog("Early"));
  Enable();
  EXPECT_TRUE(showsLog("Late"));
}

struct LayoutCache : VersionedCache<VersionedData, std::string> {
  IAsyncOperation<VersionedData> FetchFromDatabase(const std::string& key) override {
    return Storage().Load<VersionedData>("stores/" + key);
  }
};

using VersionedCacheTest = Testing::ServicesTest;

TEST_F(VersionedCacheTest, KeepsARecordAcrossRunsUntilAnotherVersionIsAskedFor) {
  const auto fetch = [&](int version) {
    // A new cache for each fetch, so that a record found again comes from what was kept outside
    // the cache object.
    const auto cache = device.GetWorld().RootContainer().Create<LayoutCache>();
    return Finish(cache->Fetch("sale", version))->Result()->Value().version;
  };
  SignIn();
  server.Write("stores/sale/v", 1);
  EXPECT_EQ(fetch(1), 1);

  server.Write("stores/sale/v", 2);
  device.Restart();
  // The server already holds version 2, so the 1 comes from the kept record; asking for 2 then
  // makes the cache load the newer one.
  EXPECT_EQ(fetch(1), 1);
  EXPECT_EQ(fetch(2), 2);
}

}  // namespace
}  // namespace Orvane::Backend
