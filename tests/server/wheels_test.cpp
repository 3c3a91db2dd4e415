/*
 * Tests the daily wheel and the two track games through the calls that a client makes, at a clock
 * that the tests set themselves. Values are random, so they are drawn many times and checked for
 * shape, names and amounts. The tests also check that PlayerData stays absent, which shows that no
 * call has paid a prize out.
 */
#include <chrono>
#include <set>

#include <nlohmann/json.hpp>

#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

using namespace std::chrono_literals;

// Noon UTC on day 20,000 since the epoch, which leaves twelve hours on either side before the date
// changes.
constexpr std::int64_t kNoon = 20'000 * 86'400 + 12 * 3600;

class WheelsTest : public ServerFixture {
 protected:
  void SetUp() override { server->SetClock(kNoon); }

  bool Available() { return ann.Call("wheel/available").at("a"); }

  // A failed ASSERT leaves only this helper, and the calling test goes on.
  static void ExpectRewards(const Json& rewards, std::size_t count, const std::set<std::string>& names) {
    ASSERT_TRUE(rewards.is_array());
    ASSERT_EQ(rewards.size(), count) << rewards;
    for (const Json& reward : rewards) {
      EXPECT_TRUE(names.contains(reward.at("n").get<std::string>())) << reward;
      EXPECT_GT(reward.at("q").get<int>(), 0) << reward;
    }
  }
};

TEST_F(WheelsTest, TheDailyWheelIsSpunOnceADayAndPaysNothingItself) {
  EXPECT_TRUE(Available());
  std::set<std::string> won;
  for (int i = 0; i < 300; ++i) {
    const Json face = ann.Call("wheel/values").at("r");
    // The full check runs on the first 20 faces only, while all 300 add the name of their first
    // entry, the prize, to the set.
    if (i < 20) ExpectRewards(face, 8, {"coins", "pickem"});
    won.insert(face.at(0).at("n").get<std::string>());
  }
  // Each kind is won now and then: a pick'em game about one spin in seventeen, so 300 spins miss it about once in 10^8.
  EXPECT_EQ(won, (std::set<std::string>{"coins", "pickem"}));
  // Looking at the values uses nothing up.
  EXPECT_TRUE(Available());

  EXPECT_EQ(ann.Call("wheel/collect").at("c"), true);
  EXPECT_FALSE(Available());
  EXPECT_EQ(ann.Call("wheel/collect").at("c"), false);

  // From noon this leads to 23:00 on the same day, and the next hour to midnight. The wheel is
  // back twelve hours after the collect, so the date counts and not a span of 24 hours.
  server->AdvanceClock(11h);
  EXPECT_FALSE(Available());
  server->AdvanceClock(1h);
  EXPECT_TRUE(Available());
  EXPECT_EQ(Guest().Call("wheel/available").at("a"), true);

  EXPECT_EQ(ann.Get("~/PlayerData"), nullptr);
}

TEST_F(WheelsTest, TheTrackGamesGetFullFacesAndPayNothingThemselves) {
  const std::set<std::string> names{"coins", "stars", "freeplay", "wild", "power_card"};
  for (int i = 0; i < 20; ++i) {
    const Json spins = ann.Call("minigame/luckyWheel/values").at("r");
    ASSERT_EQ(spins.size(), 2u);
    ExpectRewards(spins[0], 8, names);
    ExpectRewards(spins[1], 8, names);

    const Json cards = ann.Call("minigame/prizeCards/values").at("r");
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_NE(cards[0], cards[1]);
    EXPECT_NE(cards[1], cards[2]);
    // The cards may differ in length, so each passes its own size and only names and amounts are
    // tested. An empty card would pass too, hence the next check.
    for (const Json& card : cards) ExpectRewards(card, card.size(), names);
    for (const Json& card : cards) EXPECT_FALSE(card.empty());
  }
  EXPECT_EQ(ann.Get("~/PlayerData"), nullptr);
}

// A pinned prize, too, is for testers only: while it is set, every spin lands on a prize of that name.
TEST_F(WheelsTest, OnlyAServerForTestersPutsTheDailyWheelBackOrPinsItsPrize) {
  const std::string pin = "server/players/" + ann.uid + "/dailyWheelPrize";
  const auto prizes = [this] {
    std::set<std::string> first;
    for (int i = 0; i < 20; ++i) first.insert(ann.Call("wheel/values").at("r").at(0).at("n").get<std::string>());
    return first;
  };
  // Outside development mode the pin is stored but has no effect on the prizes.
  server->Write(pin, "pickem");
  EXPECT_NE(prizes(), std::set<std::string>{"pickem"});
  // Uses up today's spin, so that the refused reset can be seen to leave the wheel unavailable.
  ann.Call("wheel/collect");
  const Answer refused = ann.TryCall("wheel/reset");
  EXPECT_EQ(refused.status, 403);
  EXPECT_EQ(refused.ErrorCode(), "forbidden");
  EXPECT_FALSE(Available());

  options.developmentMode = true;
  Restart();
  // The clock is set again for the restarted server, since SetUp has run only once.
  server->SetClock(kNoon);
  EXPECT_EQ(ann.TryCall("wheel/reset").status, 200);
  EXPECT_TRUE(Available());
  server->Write(pin, "pickem");
  EXPECT_EQ(prizes(), std::set<std::string>{"pickem"});
  ExpectRewards(ann.Call("wheel/values").at("r"), 8, {"coins", "pickem"});
  server->Write(pin, "coins");
  EXPECT_EQ(prizes(), std::set<std::string>{"coins"});
  // The pin fixes the name of the prize but not its amount, so 40 draws must show more than one.
  std::set<int> amounts;
  for (int i = 0; i < 40; ++i) amounts.insert(ann.Call("wheel/values").at("r").at(0).at("q").get<int>());
  EXPECT_GT(amounts.size(), 1u);
  EXPECT_EQ(ann.Get("~/PlayerData"), nullptr);
}

}  // namespace
}  // namespace Orvane::Server
