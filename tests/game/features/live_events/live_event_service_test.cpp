/*
 * Tests how scheduled live events switch advice on and off around a computation. An event names a
 * class, a join point and an advice; while it is active, the advice changes what the join point
 * returns, which Tally() makes visible as 20 instead of 10. The schedule comes from a local cache
 * and from the server, and a fetch either confirms the kept one or replaces it. The same events
 * also appear as entries in the hub. The advice functions are tested by themselves at the end.
 */
#include "game/features/live_events/live_event_service.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/foundation/events/event_service.h"
#include "backend/services/reward/reward.h"
#include "engine/application/application.h"
#include "engine/core/types/type.h"
#include "engine/scene/world.h"
#include "game/features/hub/event_hub_model.h"
#include "game/features/live_events/live_event_advice.h"
#include "tests/backend_support/services_test.h"
#include "tests/support/expected_log.h"

namespace Orvane::Solitaire {

// A computation that live events can change; its default gives 10.
struct Tally : Object {
  static void Describe(Type<Tally>& type);
};

namespace {

// This name is the default joinPointName in Doubling, and its int result is what "int32" there
// stands for, so they have to change together.
constexpr Backend::JoinPoint<int> kGetTally("GetTally");

using testing::ElementsAre;
using testing::IsEmpty;

void Install(Container& container) {
  container.BindAll<Backend::Aspects>();
  Backend::InstallService(container, CreateAsset<LiveEventConfig>());
  container.Bind<EventHubModel>().Eager();
}

class LiveEventServiceTest : public Testing::ServicesTest {
 protected:
  LiveEventServiceTest() : ServicesTest(Install) { SignIn(); }

  std::int64_t Now() { return device.GetWorld().GetClock().UnixSeconds(); }

  // Doubles the tally from `from` to `to` seconds from now.
  static LiveEventData Doubling(std::int64_t start, std::int64_t end, std::string name = "GetTally") {
    // Both times are absolute clock seconds, which is why the tests pass Now() with an offset. The
    // advice gets 2 as its only parameter.
    LiveEventData event;
    event.startTime = start;
    event.endTime = end;
    event.when = 1;
    event.targetClassName = "Orvane.Solitaire.Tally";
    event.joinPointName = std::move(name);
    event.returnTypeName = "int32";
    event.adviceName = "MultiplyIntegerReturnValueBy";
    event.adviceParameters = std::vector<Json>{2};
    return event;
  }

  // The service of a run whose kept schedule is that list, and that the server has nothing newer for.
  ILiveEventService& Kept(std::vector<LiveEventData> events) {
    // The cache is filled before the service is asked for, so that the service finds the schedule
    // there. The largest 32-bit version number means that no schedule from the server can count as
    // newer.
    auto& cache = device.Get<Backend::LocalStorage<LiveEventCache>>().Value();
    cache.Update(device.GetWorld().Get<Application>().version, device.Get<Backend::UserFuture>().Value()->ID(),
                 std::numeric_limits<std::int32_t>::max(), std::move(events));
    return device.Get<ILiveEventService>();
  }

  void Refresh() {
    const auto operation = device.Get<LiveEventService>().Update();
    // A failed ASSERT here leaves only this helper, not the test that called it; it keeps an empty
    // operation from reaching Finish.
    ASSERT_TRUE(operation);
    Finish(operation);
  }

  int Tally() {
    // The plain result is 10, one doubling gives 20, and two at once would give 40, so the number
    // also reveals advice that was applied twice or never taken off.
    return kGetTally.Execute(&device.Get<Backend::Aspects>(), [] { return 10; });
  }

  std::vector<std::string> HubKeys() {
    std::vector<std::string> keys;
    for (const EventHubEntry& entry : device.Get<EventHubModel>().Entries()) keys.push_back(entry.key);
    return keys;
  }
};

TEST_F(LiveEventServiceTest, AFirstFetchThatBringsNothingNewerStillAppliesTheKeptSchedule) {
  const std::int64_t now = Now();
  Kept({Doubling(now - 10, now + 100)});
  // The event began ten seconds ago, so it has to be switched on by the fetch itself, without a
  // wait for its start.
  Refresh();
  EXPECT_EQ(Tally(), 20);
  EXPECT_THAT(HubKeys(), ElementsAre(Doubling(now - 10, now + 100).Key()));
}

TEST_F(LiveEventServiceTest, AFailedFirstFetchStillAppliesTheKeptSchedule) {
  const std::int64_t now = Now();
  Kept({Doubling(now - 10, now + 100)});
  // Stopped before the update, so that the fetch really fails; the kept schedule is then the only
  // source of the doubling.
  server.Stop();
  const Testing::ExpectedLog unreachable("The server cannot be reached right now");
  const auto operation = device.Get<LiveEventService>().Update();
  Finish(operation);
  EXPECT_EQ(Tally(), 20);
}

TEST_F(LiveEventServiceTest, EventsThatChangeInTheSameSecondAllSwitch) {
  const std::int64_t now = Now();
  // Two begin together, and when the first ends the next begins.
  ILiveEventService& service = Kept({Doubling(now + 5, now + 10, "GetTally"), Doubling(now + 5, now + 20, "Other"),
                                     Doubling(now + 10, now + 20, "GetTally")});
  Refresh();
  EXPECT_EQ(Tally(), 10);
  // The listener belongs to the world, which outlives this test's locals, so it holds its own
  // share of the list instead of a reference to it.
  const auto heard = std::make_shared<std::vector<std::pair<std::string, bool>>>();
  device.Get<Backend::IEventService>().AddListener<LiveEventChangedEvent>(
      &device.GetWorld(), [heard](const LiveEventChangedEvent& event) {
        heard->emplace_back(fmt::format("{}@{}", event.data->Name(), event.data->StartTime()), event.isActive);
      });
  const auto& changes = *heard;

  // Six seconds pass the start at 5. Both events are active, but "Other" names a join point that
  // the tally does not use, so the result doubles once.
  device.Run(6);
  EXPECT_EQ(Tally(), 20);
  EXPECT_EQ(service.ActiveEvents().size(), 2);
  // Eleven seconds in all pass the change at 10. A result of 10 would mean that the next event was
  // missed, and 40 that the first was left on.
  device.Run(5);
  EXPECT_EQ(Tally(), 20) << "the next doubling took over";
  const std::string first = fmt::format("GetTally@{}", now + 5), second = fmt::format("GetTally@{}", now + 10);
  // At the shared second the ending event is announced before the starting one.
  EXPECT_THAT(changes, ElementsAre(std::pair(first, true), std::pair(fmt::format("Other@{}", now + 5), true),
                                   std::pair(first, false), std::pair(second, true)));
  EXPECT_EQ(service.FindActiveEvent("GetTally")->StartTime(), now + 10);
}

TEST_F(LiveEventServiceTest, AnEventThatTheDeviceSleptThroughIsNeverLeftOn) {
  const std::int64_t now = Now();
  const LiveEventData event = Doubling(now + 5, now + 10);
  ILiveEventService& service = Kept({event, Doubling(now + 100, now + 200, "Later")});
  Refresh();
  // The clock jumps from before the start at 5 to beyond the end at 10, so no frame falls within
  // the event. The short run lets the service catch up.
  device.GetWorld().GetClock().Skip(30);
  device.Run(0.5);
  EXPECT_EQ(Tally(), 10);
  EXPECT_EQ(service.FindActiveEvent("GetTally"), nullptr);
  // An event gets its hub entry before it starts: "Later" is listed although it begins at 100.
  EXPECT_THAT(HubKeys(), ElementsAre(Doubling(now + 100, now + 200, "Later").Key()));
}

TEST_F(LiveEventServiceTest, MalformedAssetTextsNameNothingInsteadOfThrowing) {
  const std::int64_t now = Now();
  LiveEventData event = Doubling(now - 10, now + 100);
  event.marqueeIndicatorAsset = "no mark";
  event.notificationAsset = "also none";
  Kept({event});
  Refresh();
  ASSERT_EQ(device.Get<EventHubModel>().Count(), 1);
  // The entry exists with an empty asset, and the event's advice still works: bad texts cost only
  // the picture.
  EXPECT_FALSE(device.Get<EventHubModel>().Entries().front().asset);
  EXPECT_EQ(Tally(), 20);
}

TEST_F(LiveEventServiceTest, ANewerScheduleReplacesTheOldOneAndItsEntries) {
  const std::int64_t now = Now();
  const LiveEventData old = Doubling(now - 10, now + 100);
  auto& cache = device.Get<Backend::LocalStorage<LiveEventCache>>().Value();
  // A schedule kept from another version and another player is still applied until a fetch brings
  // a newer one.
  cache.Update("another version", "another player", 5, {old});
  ILiveEventService& service = device.Get<ILiveEventService>();
  EXPECT_NE(service.FindActiveEvent("GetTally"), nullptr);
  EXPECT_EQ(Tally(), 20);

  // The server's own schedule knows no tally.
  Refresh();
  // Replacing the schedule has to undo the old event everywhere: its advice, its place in the
  // schedule and its hub entry.
  EXPECT_EQ(Tally(), 10);
  EXPECT_EQ(service.FindEvent(old.Key()), nullptr);
  EXPECT_THAT(HubKeys(), testing::Not(testing::Contains(old.Key())));
  EXPECT_FALSE(service.ActiveEvents().empty());
  // The cache now belongs to the signed-in user instead of "another player".
  EXPECT_EQ(device.Get<Backend::LocalStorage<LiveEventCache>>().Value().lastUserId,
            device.Get<Backend::UserFuture>().Value()->ID());
}

TEST(LiveEventAdviceTest, MultipliesWithTheCeilingWithinRange) {
  using LiveEventAdvice::Multiply;
  EXPECT_EQ(Multiply(3000, 1.5), 4500);
  // Rounding goes up, towards positive infinity: 10.5 becomes 11 and -10.5 becomes -10. The next
  // line gives 3301 because 1.1 has no exact binary form and the product lands just above 3300.
  // The last one would be 4,000,000,000, so it is held at the largest 32-bit value.
  EXPECT_EQ(Multiply(7, 1.5), 11);
  EXPECT_EQ(Multiply(-7, 1.5), -10);
  EXPECT_EQ(Multiply(3000, 1.1), 3301);
  EXPECT_EQ(Multiply(2'000'000'000, 2), std::numeric_limits<std::int32_t>::max());
}

TEST(LiveEventAdviceTest, OnlyANumberIsAScalar) {
  using LiveEventAdvice::GetScalar;
  // Whatever is not a number gives 1, the factor that changes nothing, so a malformed parameter
  // leaves the result as it was. Text is not converted, even when it reads "2".
  const std::vector<std::pair<Json, double>> cases{{Json::parse("[2]"), 2},    {Json::parse("[1.5]"), 1.5},
                                                   {Json::parse("[]"), 1},     {Json::parse(R"(["2"])"), 1},
                                                   {Json::parse("[true]"), 1}, {Json::parse("[null]"), 1}};
  for (const auto& [parameters, scalar] : cases) {
    EXPECT_EQ(GetScalar(parameters.get<std::vector<Json>>(), 0), scalar) << parameters.dump();
  }
  EXPECT_EQ(GetScalar(std::nullopt, 0), 1);
}

TEST(LiveEventAdviceTest, RewardAdviceMakesANewRewardAndLeavesOtherResultsAlone) {
  // Half of 5 is 2.5, rounded up to 3. The advice replaces the call's return value in place.
  const Backend::Advice advice = LiveEventAdvice::MultiplyRewardReturnValueBy(std::vector<Json>{0.5});
  Backend::Call call{Backend::Reward{"coins", 5}, {}};
  advice(call);
  EXPECT_EQ(std::any_cast<Backend::Reward>(call.returnValue), (Backend::Reward{"coins", 3}));
  Backend::Call number{7, {}};
  advice(number);
  // any_cast throws on another type, so this also checks that the value is still an int. Likewise,
  // the empty optional below must stay an empty optional of a reward.
  EXPECT_EQ(std::any_cast<int>(number.returnValue), 7);
  Backend::Call none{std::optional<Backend::Reward>(), {}};
  advice(none);
  EXPECT_FALSE(std::any_cast<std::optional<Backend::Reward>>(none.returnValue));
}

}  // namespace

ORVANE_TYPE(Tally);
// Defined down here because it needs kGetTally, which is declared after the struct. Attaching the
// declaration ties the join point to the class that the events name as their target.
void Tally::Describe(Type<Tally>& type) { type.Attach(kGetTally.Declaration()); }

}  // namespace Orvane::Solitaire
