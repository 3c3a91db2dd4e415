/*
 * Checks the prize calls: a board with a blocker, the jars and the bonus for returning each day.
 * Prizes are compared with the seed, and the calls just report them without crediting the player.
 * The bonus depends on the day of the last collection, so its tests move the server's clock, and a
 * query shows the state that the next collection will act on.
 */
#include <nlohmann/json.hpp>

#include "server/common/seed.h"
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

constexpr std::int64_t kDay = 86'400;

class MinigamesTest : public ServerFixture {
 protected:
  // Starts one hour after midnight UTC on day 20000. The time a test takes then cannot carry it
  // over a day's end, and days pass just when a test advances the clock.
  MinigamesTest() { server->SetClock(20'000 * kDay + 3600); }

  // The argument is the version of the reward list that the client already holds; with 0 the
  // answer includes the list.
  Json Query(std::int64_t cached = 0) { return ann.Call("retentionbonus/query", {{"t", cached}}); }
  static Json Track() { return Seed("retention_bonus").at("rewards"); }
};

TEST_F(MinigamesTest, APickemBoardHasOneBlockerAndAPrizeBeforeIt) {
  // Boards may differ from call to call, so one good board would prove little.
  for (int game = 0; game < 20; ++game) {
    const Json reply = ann.Call("pickem");
    const Json& items = reply.at("i");
    ASSERT_EQ(items.size(), Seed("minigames")["pickem"]["board"].get<std::size_t>());
    // The size of the board stands for "no blocker yet", as no index can equal it. It detects a
    // second blocker in the loop and a missing one after it.
    std::size_t blocker = items.size();
    for (std::size_t i = 0; i < items.size(); ++i) {
      const std::string name = items[i].at("n");
      EXPECT_NE(name, "pickem");
      if (name == "blocker") {
        EXPECT_EQ(blocker, items.size()) << "a second blocker";
        blocker = i;
      } else {
        EXPECT_GT(items[i].at("q").get<int>(), 0);
      }
    }
    EXPECT_GE(blocker, 1u);
    EXPECT_LT(blocker, items.size());
    // Counts the picks up to and including the blocker: with the blocker at index 3, "p" is 4.
    EXPECT_EQ(reply.at("p"), blocker + 1);
  }
}

TEST_F(MinigamesTest, EachJarHasItsPriceAndRewards) {
  const Json jars = Seed("minigames")["catJar"]["jars"];
  const Json entries = ann.Call("minigame/catJar/values").at("e");
  ASSERT_EQ(entries.size(), jars.size());
  for (std::size_t i = 0; i < jars.size(); ++i) {
    EXPECT_EQ(entries[i]["c"], jars[i]["c"]);
    EXPECT_EQ(entries[i]["s"], jars[i]["s"]);
    // The seed gives a number of rewards, the answer a list of that length.
    EXPECT_EQ(entries[i]["r"].size(), jars[i]["rewards"].get<std::size_t>());
  }
}

TEST_F(MinigamesTest, TheReturningBonusGoesOnDayAfterDayAndStartsAgainAfterAMissedDay) {
  Json reply = Query();
  EXPECT_EQ(reply["a"], true);
  EXPECT_EQ(reply["s"], 0);
  EXPECT_EQ(reply["r"], Track());
  EXPECT_EQ(ann.Call("retentionbonus/collect")["r"], Track()[0]);

  // Collected today: nothing waits, and a second collection fails the call.
  EXPECT_EQ(Query()["a"], false);
  EXPECT_EQ(ann.TryCall("retentionbonus/collect").status, 409);

  server->AdvanceClock(std::chrono::seconds(kDay));
  // Sends back the version from the first answer, so the list is left out this time.
  reply = Query(reply["l"]);
  EXPECT_EQ(reply["a"], true);
  EXPECT_EQ(reply["s"], 1);
  EXPECT_FALSE(reply.contains("r")) << "the cached list is current";
  EXPECT_EQ(ann.Call("retentionbonus/collect")["r"], Track()[1]);

  // The last collection was on the day before this step, so two days on one day has been missed
  // and the track starts again at 0.
  server->AdvanceClock(std::chrono::seconds(2 * kDay));
  EXPECT_EQ(Query()["s"], 0);
  EXPECT_EQ(ann.Call("retentionbonus/collect")["r"], Track()[0]);
}

TEST_F(MinigamesTest, TheTrackStartsOverAfterItsLastDay) {
  for (std::size_t day = 0; day < Track().size(); ++day) {
    // A collection on each day moves one step on; after as many days as the track is long, the
    // step is 0 again.
    EXPECT_EQ(Query()["s"], day);
    ann.Call("retentionbonus/collect");
    server->AdvanceClock(std::chrono::seconds(kDay));
  }
  EXPECT_EQ(Query()["s"], 0);
}

TEST_F(MinigamesTest, NoPrizeCallCreditsAnything) {
  for (const char* function : {"pickem", "minigame/catJar/values", "retentionbonus/query", "retentionbonus/collect"})
    ann.Call(function);
  EXPECT_EQ(ann.Get("~/PlayerData"), nullptr);
}

TEST_F(MinigamesTest, TheResetsRunOnlyOnADevelopmentServer) {
  // With today's bonus taken, "a" is false, and a reset that took effect in spite of its 403 would
  // turn it to true.
  ann.Call("retentionbonus/collect");
  for (const char* function : {"retentionbonus/resetLastCollect", "retentionbonus/setLastCollectYesterday"}) {
    EXPECT_EQ(ann.TryCall(function).status, 403) << function;
    EXPECT_EQ(Query()["a"], false) << function;
  }

  options.developmentMode = true;
  // The collection made before the restart is still known afterwards, which gives the resets
  // something to change.
  Restart();
  ann.Call("retentionbonus/setLastCollectYesterday");
  EXPECT_EQ(Query()["a"], true);
  // Yesterday's collection counts as step 0, so today offers step 1. Forgetting it altogether
  // leads back to step 0.
  EXPECT_EQ(Query()["s"], 1);
  ann.Call("retentionbonus/resetLastCollect");
  EXPECT_EQ(Query()["s"], 0);
}

}  // namespace
}  // namespace Orvane::Server
