/*
 * Tests the event hub's list and the inbox that feeds it. The hub takes entries through events and
 * keeps them sorted, telling listeners of additions and removals. The inbox stores its items in
 * the user's cloud record and shows each as a hub entry, so the items come back after a restart.
 * Items added before sign-in are held until the record has come.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/foundation/events/event_service.h"
#include "game/features/hub/event_hub_model.h"
#include "game/features/hub/inbox_data.h"
#include "tests/backend_support/services_test.h"

namespace Orvane::Solitaire {
namespace {

using testing::ElementsAre;

void Install(Container& container) {
  container.Bind<EventHubModel>().Eager();
  container.BindAll<InboxData>().Eager();
}

class HubTest : public Testing::ServicesTest {
 protected:
  // No sign-in here, so that a test can use the inbox before the user's record exists.
  HubTest() : ServicesTest(Install) {}

  EventHubModel& Model() { return device.Get<EventHubModel>(); }
  InboxData& Inbox() { return device.Get<InboxData>(); }

  // Only the key and the sort value matter to these tests; the type is fixed and the asset empty.
  void Register(const std::string& key, int sortValue) {
    device.Get<Backend::IEventService>().Raise<RegisterEventHubEntryEvent>([&](RegisterEventHubEntryEvent& event) {
      event.key = key;
      event.sortValue = sortValue;
      event.type = EventHubEntryType::Event;
      event.asset = {};
    });
  }

  std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const EventHubEntry& entry : Model().Entries()) keys.push_back(entry.key);
    return keys;
  }

  std::vector<std::string> changes;
};

TEST_F(HubTest, EntriesAreSortedAndAKeyRegisteredAgainReplacesItsEntry) {
  Model().EntryAdded += [this](const EventHubEntry& entry) { changes.push_back("+" + entry.key); };
  Model().EntryRemoved += [this](const EventHubEntry& entry) { changes.push_back("-" + entry.key); };
  Register("b", 20);
  Register("a", 30);
  Register("c", 10);
  // The entry moves from 30 to 5 and so to the front, ahead of "c" at 10 and "b" at 20. Listeners
  // hear the old one go before the new one comes.
  Register("a", 5);
  // Removing a key that is not there changes nothing and is not announced.
  device.Get<Backend::IEventService>().Raise<RemoveEventHubEntryEvent>([](auto& event) { event.key = "unknown"; });
  EXPECT_THAT(Keys(), ElementsAre("a", "c", "b"));
  EXPECT_THAT(changes, ElementsAre("+b", "+a", "+c", "-a", "+a"));
}

TEST_F(HubTest, TheInboxKeepsItsItemsInTheCloudAndInTheHub) {
  const std::vector<Backend::Reward> bonus{{"coins", 2500}, {"stars", 1}};
  // Before the record has come: kept aside, and the first of a key wins.
  Inbox().AddItem("tournament-bonus", Backend::AssetReference("bonus", "screens/hub/bonus"), 1000, bonus);
  Inbox().AddItem("tournament-bonus", {}, 5, {});
  EXPECT_EQ(Model().Count(), 0);
  SignIn();
  EXPECT_THAT(Keys(), ElementsAre("tournament-bonus"));
  EXPECT_EQ(Inbox().GetAttachedItems("tournament-bonus"), bonus);
  Inbox().AddItem("quest-meter-bonus", {});
  // The first of a key wins after sign-in too, so the time stays 1000 and not 7.
  Inbox().AddItem("tournament-bonus", {}, 7, {});
  EXPECT_EQ(Inbox().GetTimestamp("tournament-bonus"), 1000);
  EXPECT_THAT(Keys(), ElementsAre("quest-meter-bonus", "tournament-bonus"));
  EXPECT_EQ(Model().Entries().back().asset.ToString(), "bonus#screens/hub/bonus");
  Testing::Synchronize(device);
  // The short names are the stored format: the asset's two parts joined by "#", the attached items
  // with name and quantity, the key and the time.
  EXPECT_EQ(server.Read("users/" + device.Get<Backend::UserFuture>().Value()->ID() + "/InboxData/i/tournament-bonus"),
            R"({"a": "bonus#screens/hub/bonus", "i": [{"n": "coins", "q": 2500}, {"n": "stars", "q": 1}],
                "k": "tournament-bonus", "t": 1000})"_json);

  // A removed key is deleted from the record.
  Inbox().RemoveItem("tournament-bonus");
  EXPECT_THAT(Keys(), ElementsAre("quest-meter-bonus"));
  Testing::Synchronize(device);
  const std::string uid = device.Get<Backend::UserFuture>().Value()->ID();
  // Comparing the whole node shows that the removed key is really gone. An item without
  // attachments has no "i" field at all.
  EXPECT_EQ(server.Read("users/" + uid + "/InboxData/i"),
            R"({"quest-meter-bonus": {"a": "", "k": "quest-meter-bonus", "t": 0}})"_json);

  // Another start finds the item again, and puts it back in the hub.
  device.Restart();
  // The new run has to receive the record first; the hub entry is built again from it.
  Testing::Synchronize(device);
  EXPECT_THAT(Keys(), ElementsAre("quest-meter-bonus"));
}

}  // namespace
}  // namespace Orvane::Solitaire
