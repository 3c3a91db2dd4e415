/*
 * Checks the timed events that the server hands to clients: which run, which come, and when a
 * client needs a new list. Each test sets the server's clock, so results do not depend on the real
 * time. Fetch sends the "t" of the list that the client holds, and the reply has "e" only if the
 * server's list is newer. The later tests put an events.json into the data folder, which is read
 * when the server starts.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

class EventsTest : public ServerFixture {
 protected:
  // A Friday, 08:00 UTC.
  static constexpr std::int64_t kMorning = 1'800'000'000;
  // 1,799,971,200, exactly 20833 days of 86400 seconds, so a schedule with epoch 0 starts a day
  // here.
  static constexpr std::int64_t kMidnight = kMorning - 8 * 3600;

  Json Fetch(std::int64_t ts) { return ann.Call("events/get", {{"ts", ts}}); }

  // Start times of the events running at now. The end is exclusive: an event with "e" equal to now
  // is over.
  static std::vector<std::int64_t> Running(const Json& events, std::int64_t now) {
    std::vector<std::int64_t> running;
    for (const Json& event : events) {
      if (event["s"] <= now && now < event["e"]) running.push_back(event["s"]);
    }
    return running;
  }
};

TEST_F(EventsTest, AtAnyHourSomethingRunsAndSomethingComes) {
  for (std::int64_t hour = 0; hour < 48; hour += 3) {
    // The extra 1234 seconds keep the clock off the full hours.
    const std::int64_t now = kMorning + hour * 3600 + 1234;
    server->SetClock(now);
    const Json reply = Fetch(0);
    ASSERT_TRUE(reply.contains("e")) << hour;
    EXPECT_FALSE(Running(reply["e"], now).empty()) << hour;
    EXPECT_TRUE(std::ranges::any_of(reply["e"], [&](const Json& event) { return event["s"] > now; })) << hour;
    // Two events may start together, but not under one name.
    std::set<std::pair<std::int64_t, std::string>> unique;
    for (const Json& event : reply["e"]) {
      EXPECT_GT(event["e"], now);
      EXPECT_TRUE(unique.emplace(event["s"], event["n"]).second) << event;
    }
  }
}

TEST_F(EventsTest, TheListComesOnlyWhenItIsNewerThanTheClientsOwn) {
  server->SetClock(kMorning);
  const Json first = Fetch(0);
  ASSERT_GT(first["t"], 0);
  const Json again = Fetch(first["t"]);
  EXPECT_EQ(again["t"], first["t"]);
  EXPECT_FALSE(again.contains("e"));

  // A new day brings a newer list, with the double coins that begin at ten.
  server->SetClock(kMorning + 86400);
  const Json tomorrow = Fetch(first["t"]);
  EXPECT_GT(tomorrow["t"], first["t"]);
  // Exactly one: a list that spans several days must not hold the same event twice.
  const auto doubles = std::ranges::count_if(tomorrow["e"], [](const Json& event) {
    return event["n"] == "GetLevelRewardMultiplier" && event["s"] == kMidnight + 86400 + 10 * 3600;
  });
  EXPECT_EQ(doubles, 1);
}

TEST_F(EventsTest, AnEditedScheduleInTheDataFolderIsServedAfterARestart) {
  server->SetClock(kMorning);
  const Json before = Fetch(0);
  ASSERT_TRUE(before.contains("e"));

  // One event, all day, where the shipped schedule has several.
  Json schedule = {{"epoch", 0}, {"daySeconds", 86400}, {"events", Json::array()}};
  // The times are removed because the schedule gives them as seconds of the day, from which the
  // server works out "s" and "e".
  Json only = before["e"].front();
  only.erase("s");
  only.erase("e");
  schedule["events"].push_back({{"from", 0}, {"to", 86400}, {"event", only}});
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // restart.
  std::ofstream(options.dataFolder / "events.json") << schedule.dump();
  Restart();
  server->SetClock(kMorning);
  const Json after = Fetch(before["t"]);
  // The clock shows the same morning, so the newer "t" must come from the changed schedule.
  EXPECT_GT(after["t"], before["t"]);
  ASSERT_TRUE(after.contains("e"));
  EXPECT_EQ(Running(after["e"], kMorning), std::vector<std::int64_t>{kMidnight});
  EXPECT_TRUE(std::ranges::all_of(after["e"], [&](const Json& event) { return event["n"] == only["n"]; }));

  // Without the file the shipped schedule comes back, newer again.
  std::filesystem::remove(options.dataFolder / "events.json");
  Restart();
  server->SetClock(kMorning);
  const Json shipped = Fetch(after["t"]);
  EXPECT_GT(shipped["t"], after["t"]);
  EXPECT_EQ(shipped["e"], before["e"]);
}

TEST_F(EventsTest, AScheduleFileThatIsNoScheduleKeepsTheServerFromStarting) {
  // Broken JSON, a day of no length, and an event without its end and content.
  for (const std::string text : {"{", R"({"epoch": 0, "daySeconds": 0, "events": []})",
                                 R"({"epoch": 0, "daySeconds": 86400, "events": [{"from": 0}]})"}) {
    std::ofstream(options.dataFolder / "events.json") << text;
    // The running server goes first. After a failed start the optional is already empty, and reset
    // does nothing.
    server.reset();
    try {
      server.emplace(options);
      ADD_FAILURE() << text;
    } catch (const StartError& error) {
      EXPECT_EQ(error.reason, StartError::Reason::FolderUnusable) << text;
      EXPECT_THAT(error.what(), testing::HasSubstr("events.json")) << text;
    }
  }
}

}  // namespace
}  // namespace Orvane::Server
