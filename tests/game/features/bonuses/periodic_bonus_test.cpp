/*
 * Runs the periodic bonuses on a test device with a server behind it, moving time on with the
 * clock's Skip. The fixture installs the service with a chosen set of bonuses and notes each
 * reward that they give. Tests collect the timed bonus directly, but fill the meters by raising
 * match and quest events, after which the prize waits in the inbox until it is due. Pausing the
 * application makes the bonuses set their reminders, which land in one object that all tests
 * share.
 */
#include "game/features/bonuses/periodic_bonus.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/foundation/aspects/aspects.h"
#include "backend/foundation/bridge/engine_event_notifier.h"
#include "backend/foundation/events/event_service.h"
#include "engine/core/clock.h"
#include "engine/core/types/serialization.h"
#include "game/features/bonuses/periodic_bonus_data.h"
#include "game/features/bonuses/periodic_bonus_service.h"
#include "game/features/hub/inbox_data.h"
#include "game/features/live_events/live_event_service.h"
#include "game/features/quests/quest_events.h"
#include "game/model/events/match_events.h"
#include "game/shell/rewards/reward_source.h"
#include "tests/backend_support/reminders.h"
#include "tests/backend_support/services_test.h"

namespace Orvane::Solitaire {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The device is made before the fixture's own members.
const auto reminders = std::make_shared<Testing::Reminders>();

// Makes a bonus from its class defaults and the given fields. The timed bonus gets only its
// notifications this way, so the 3000 coins and 3600 seconds that the tests expect are its
// defaults.
template <class T>
std::shared_ptr<AbstractPeriodicBonus> Bonus(const Json& fields) {
  auto bonus = CreateAsset<T>();
  Populate(*bonus, fields);
  return bonus;
}

// Nothing is left to chance: a range from 2 to 2 always draws the goal 2, and a single row always
// gives 1500 coins.
const Json kMeter = {{"period", 3600},
                     {"range", {{"x", 2}, {"y", 2}}},
                     {"rewards", {{"rows", {{{"value", {{"n", "coins"}, {"q", 1500}}}, {"weight", 1}}}}}},
                     {"futureNotification", {{"key", "meter"}}},
                     {"inboxTemplateAsset", "meter#screens/meter"}};

class PeriodicBonusTest : public Testing::ServicesTest, public Object {
 protected:
  explicit PeriodicBonusTest(std::vector<std::shared_ptr<AbstractPeriodicBonus>> bonuses =
                                 {Bonus<TimedBonus>({{"futureNotification", {{"key", "future"}}},
                                                     {"missedBonusNotification", {{"key", "missed"}}}}),
                                  Bonus<LevelRetentionBonus>(kMeter), Bonus<QuestMeterBonus>(kMeter)})
      : ServicesTest([bonuses](Container& container) {
          // The object outlives each test, so reminders of the one before must go.
          reminders->scheduled.clear();
          Backend::InstallService(container, CreateAsset<Backend::AspectsConfig>());
          container.Bind<Backend::INotificationService>().FromInstance(reminders);
          container.BindAll<InboxData>();
          auto config = CreateAsset<PeriodicBonusConfig>();
          config->SetLazyInstantiation(false);
          config->bonuses = bonuses;
          Backend::InstallService(container, config);
        }) {
    device.Get<Backend::IEventService>().AddListener<Backend::GiveRewardEvent>(
        this, [this](const Backend::GiveRewardEvent& event) {
          given.push_back({event.reward.name, event.reward.quantity});
          // Throws if the source holds any type but RewardSource, which also fails the test.
          EXPECT_EQ(std::any_cast<RewardSource>(event.source), RewardSource::Bonus);
        });
    SignIn();
  }

  IPeriodicBonusService& Service() { return device.Get<IPeriodicBonusService>(); }
  TimedBonus& Timed() { return *Service().GetBonus<TimedBonus>(); }
  LevelRetentionBonus& Levels() { return *Service().GetBonus<LevelRetentionBonus>(); }
  PeriodicBonusData& Data() { return device.Get<PeriodicBonusData>(); }
  InboxData& Inbox() { return device.Get<InboxData>(); }
  Backend::IEventService& Events() { return device.Get<Backend::IEventService>(); }
  std::int64_t Now() { return device.GetWorld().GetClock().UnixSeconds(); }
  void Skip(double seconds) { device.GetWorld().GetClock().Skip(seconds); }
  void Pause(bool paused) { device.Get<Backend::IEngineEventNotifier>().applicationPause(paused); }
  // MatchEndEvent is given the opposite of won, so Win() raises it with false.
  void Win(bool won = true) { Events().Raise(MatchEndEvent(!won)); }

  std::vector<std::pair<std::string, int>> given;
};

// The period ends exactly at 3600 seconds: a try after 3599 is refused, and one second later it
// pays.
TEST_F(PeriodicBonusTest, TheTimedBonusPaysOncePerPeriodAndIsStored) {
  int changes = 0;
  Timed().StateChanged() += [&] { ++changes; };
  ASSERT_TRUE(Timed().CanBeCollected());
  EXPECT_TRUE(Timed().Collect());
  EXPECT_FALSE(Timed().Collect());
  EXPECT_THAT(given, ElementsAre(Pair("coins", 3000)));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(Timed().TimeRemaining(), 3600);

  // The server is read only after the device has synchronized. The clock has not been skipped
  // since the collection, so the stored time equals Now().
  Testing::Synchronize(device);
  const std::string uid = device.Get<Backend::UserFuture>().Value()->ID();
  EXPECT_EQ(server.Read("users/" + uid + "/PeriodicBonusData/l"), Now());

  Skip(3599);
  EXPECT_FALSE(Timed().Collect());
  Skip(1);
  EXPECT_TRUE(Timed().Collect());
  EXPECT_THAT(given, ElementsAre(Pair("coins", 3000), Pair("coins", 3000)));
}

// A sign-in, as after an outage, disconnects the schedule and resets it until its record comes again. Meanwhile it
// holds no collection, and the hour's coins, collected a moment ago, must not be paid a second time.
TEST_F(PeriodicBonusTest, TheTimedBonusWaitsForItsRecordAfterASignIn) {
  ASSERT_TRUE(Timed().Collect());
  Testing::Synchronize(device);
  int changes = 0;
  Timed().StateChanged() += [&] { ++changes; };

  Data().Disconnect();
  Data().Reset();
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(Timed().CanBeCollected());
  EXPECT_FALSE(Timed().Collect());
  EXPECT_THAT(given, ElementsAre(Pair("coins", 3000)));

  // Takes the part of the record coming back, with a collection at the present time. The hour is
  // therefore counted from here, and the bonus stays closed until Skip(3600).
  Data().SetTimedBonusCollected();
  Data().Connect();
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(Timed().Collect());
  Skip(3600);
  EXPECT_TRUE(Timed().Collect());
  EXPECT_THAT(given, ElementsAre(Pair("coins", 3000), Pair("coins", 3000)));
}

// Advice that runs after a method replaces its return value: 3000 coins are doubled to 6000, and
// the period of 3600 seconds is halved to 1800.
TEST_F(PeriodicBonusTest, ALiveEventChangesTheTimedBonusThroughItsJoinPoints) {
  auto& aspects = device.Get<Backend::Aspects>();
  const auto pointcut = [](const char* name, const char* type) {
    return Backend::PointcutAttribute{Backend::PointcutAttribute::When::After, &TypeOf<TimedBonus>(), name, type, {}};
  };
  ASSERT_TRUE(aspects.Enable(pointcut("GetTimedBonusReward", "Orvane.Backend.Reward"), [](Backend::Call& call) {
    auto& reward = std::any_cast<Backend::Reward&>(call.returnValue);
    // The new reward is complete before the assignment destroys the old value, to which the
    // reference above points.
    call.returnValue = Backend::Reward{reward.name, reward.quantity * 2};
  }));
  ASSERT_TRUE(aspects.Enable(pointcut("GetTimedBonusPeriod", "int32"), [](Backend::Call& call) {
    call.returnValue = std::any_cast<std::int32_t>(call.returnValue) / 2;
  }));
  EXPECT_TRUE(Timed().Collect());
  EXPECT_THAT(given, ElementsAre(Pair("coins", 6000)));
  EXPECT_EQ(Timed().Period(), 1800);
  EXPECT_EQ(Timed().TimeRemaining(), 1800);
}

TEST_F(PeriodicBonusTest, GoingToTheBackgroundSetsEachBonusReminderAndComingBackCancelsThem) {
  struct Case {
    double sinceCollected;
    const char* key;
    std::int64_t delay;
  };
  // With 3590 of 3600 seconds gone 10 are left, but the reminder comes after 60. With 1600 gone it
  // comes after the remaining 2000. After 3600 the bonus is already waiting, so the other
  // reminder, "missed", is set, again for 60.
  for (const Case& c : {Case{3590, "future", 60}, Case{1600, "future", 2000}, Case{3600, "missed", 60}}) {
    SCOPED_TRACE(c.sinceCollected);
    // Makes the bonus due again, whatever the previous case left over.
    Skip(3600);
    ASSERT_TRUE(Timed().Collect());
    Skip(c.sinceCollected);
    Pause(true);
    EXPECT_THAT(reminders->scheduled, ElementsAre(Pair(c.key, Now() + c.delay)));
    Pause(false);
    EXPECT_TRUE(reminders->scheduled.empty());
  }

  // A meter's reminder comes only once its goal is met, for the moment when its prize can be collected.
  Skip(3600);
  Timed().Collect();
  Win();
  Win();
  Skip(3590);
  Pause(true);
  // The second win set the prize for 3600 seconds later, so 10 are left and the delay is again
  // raised to 60. Only this key is looked up, since the timed bonus has a reminder of its own
  // here.
  EXPECT_EQ(reminders->scheduled.at("meter"), Now() + 60);
  Pause(false);
  EXPECT_TRUE(reminders->scheduled.empty());
}

// A lost match does not count. Each of the first two wins raises one change, and the second also
// fixes the time at which the prize can be collected, both in the bonus and in the inbox.
TEST_F(PeriodicBonusTest, WonLevelsFillTheMeterWhosePrizeWaitsInTheInboxForAPeriod) {
  int changes = 0;
  Levels().StateChanged() += [&] { ++changes; };
  EXPECT_EQ(Levels().Goal(), 2);
  Win(false);
  EXPECT_EQ(Levels().Value(), 0);
  Win();
  EXPECT_FLOAT_EQ(Levels().Progress(), 0.5f);
  EXPECT_EQ(Inbox().GetTimestamp(LevelRetentionBonus::INBOX_KEY), 0);

  Win();
  const std::int64_t due = Now() + 3600;
  EXPECT_TRUE(Levels().GoalMet());
  EXPECT_EQ(Levels().CollectTime(), due);
  EXPECT_EQ(Inbox().GetTimestamp(LevelRetentionBonus::INBOX_KEY), due);
  EXPECT_TRUE(Inbox().GetAttachedItems(LevelRetentionBonus::INBOX_KEY).empty());
  EXPECT_EQ(changes, 2);

  // Counts after the goal change nothing and tell nobody.
  Win();
  EXPECT_EQ(Levels().Value(), 2);
  EXPECT_EQ(changes, 2);
  EXPECT_FALSE(Levels().Collect());

  Skip(3600);
  ASSERT_TRUE(Levels().CanBeCollected());
  EXPECT_TRUE(Levels().Collect());
  EXPECT_THAT(given, ElementsAre(Pair("coins", 1500)));
  EXPECT_EQ(Inbox().GetTimestamp(LevelRetentionBonus::INBOX_KEY), 0);
  EXPECT_EQ(Data().Get(PeriodicBonusData::Meter::LevelRetention).collectTime, 0);
  // Collecting clears the stored goal along with the time. The last check finds a goal of 2 again,
  // drawn for the next round.
  EXPECT_EQ(Data().LevelRetentionGoal(), 0);
  EXPECT_FALSE(Levels().Collect());
  EXPECT_EQ(Levels().Goal(), 2);
}

TEST_F(PeriodicBonusTest, ClaimedQuestsFillTheQuestMeter) {
  auto& quests = *Service().GetBonus<QuestMeterBonus>();
  Events().Raise(QuestCompletedEvent());
  Events().Raise(QuestCompletedEvent());
  EXPECT_TRUE(quests.GoalMet());
  EXPECT_EQ(Inbox().GetTimestamp(QuestMeterBonus::INBOX_KEY), Now() + 3600);
  // The level meter has the same settings but does not listen to quests.
  EXPECT_EQ(Levels().Value(), 0);
}

TEST_F(PeriodicBonusTest, AGoalNotMetByMidnightIsDrawnAgainButAMetOneWaits) {
  // Goes to one minute past the next local midnight: at 22:00 it skips 86400 + 60 - 79200 = 7260
  // seconds.
  const auto toTomorrow = [this] { Skip(static_cast<double>(LocalMidnight(Now()) + 86400 + 60 - Now())); };
  Win();
  toTomorrow();
  EXPECT_EQ(Levels().Goal(), 2);
  EXPECT_EQ(Levels().Value(), 0);

  Win();
  Win();
  const std::int64_t due = Levels().CollectTime();
  // The first call left the clock at 00:01, so this one skips a full 86400 seconds, well beyond
  // the 3600 that the prize has to wait.
  toTomorrow();
  EXPECT_EQ(Levels().Goal(), 2);
  EXPECT_EQ(Levels().Value(), 2);
  EXPECT_EQ(Levels().CollectTime(), due);
  EXPECT_TRUE(Levels().CanBeCollected());
}

// Has the level meter as its only bonus. Timed() must not be used here, as it dereferences what
// GetBonus returns, which is null for a class that is not configured.
class EmptyGoalTest : public PeriodicBonusTest {
 protected:
  EmptyGoalTest() : PeriodicBonusTest({Bonus<LevelRetentionBonus>(WithRange(0, 0))}) {}

  // Static, because it is called for the base class's argument, before this object exists.
  static Json WithRange(int x, int y) {
    Json fields = kMeter;
    fields["range"] = {{"x", x}, {"y", y}};
    return fields;
  }
};

// With a goal of 0, a plain comparison of 0 with 0 would call it met at once, and the progress
// would be 0 divided by 0. Neither may happen, and wins are not counted.
TEST_F(EmptyGoalTest, AGoalOfZeroIsNeverMet) {
  Win();
  Win();
  EXPECT_EQ(Levels().Value(), 0);
  EXPECT_FALSE(Levels().GoalMet());
  EXPECT_FLOAT_EQ(Levels().Progress(), 0);
  EXPECT_EQ(Service().GetBonus<TimedBonus>(), nullptr);
}

// Bonuses are looked up by class, so a second one of the same class could not be told from the
// first. The service gets plain pointers, and the two assets stay owned here.
TEST(PeriodicBonusServiceTest, TwoBonusesOfOneClassAreRefused) {
  struct Notifier : Object, Backend::IEngineEventNotifier {
  } notifier;
  const auto first = CreateAsset<TimedBonus>();
  const auto second = CreateAsset<TimedBonus>();
  EXPECT_THROW(PeriodicBonusService({first.get(), second.get()}, notifier), std::logic_error);
}

}  // namespace
}  // namespace Orvane::Solitaire
