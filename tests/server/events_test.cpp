#include <nlohmann/json.hpp>

#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

class EventsTest : public ServerFixture {
 protected:
  // A Friday, 08:00 UTC.
  static constexpr std::int64_t kMorning = 1'800'000'000;
  static constexpr std::int64_t kMidnight = kMorning - 8 * 3600;

  Json Fetch(std::int64_t ts) { return ann.Call("events/get", {{"ts", ts}}); }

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
    const std::int64_t now = kMorning + hour * 3600 + 1234;
    server->SetClock(now);
    const Json reply = Fetch(0);
    ASSERT_TRUE(reply.contains("e")) << hour;
    EXPECT_FALSE(Running(reply["e"], now).empty()) << hour;
    EXPECT_TRUE(std::ranges::any_of(reply["e"], [&](const Json& event) { return event["s"] > now; })) << hour;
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
  const auto doubles = std::ranges::count_if(tomorrow["e"], [](const Json& event) {
    return event["n"] == "GetLevelRewardMultiplier" && event["s"] == kMidnight + 86400 + 10 * 3600;
  });
  EXPECT_EQ(doubles, 1);
}

}  // namespace
}  // namespace Orvane::Server
