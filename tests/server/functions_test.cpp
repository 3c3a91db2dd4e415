/*
 * Calls the server's functions as a signed-in guest and checks three things against each other:
 * the answer, the stored record and the events on the player's stream. A test prepares a record by
 * writing straight into the server, makes its calls, then reads the record back. Clock changes and
 * restarts come between calls where a rule depends on time or on what the database keeps. The
 * calls of a test build on one player's data, so their order matters and later amounts follow from
 * earlier ones.
 */
#include <atomic>
#include <map>
#include <set>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include "server/common/seed.h"
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

using namespace std::chrono_literals;

class FunctionsTest : public ServerFixture {
 protected:
  // Goes through the server object and not through a request of the player, so a test can set up
  // states that no call would produce.
  void Store(const std::string& path, const Json& value) { server->Write(ann.Node(path), value); }
  // The conversion from Json throws when the value is null, so a test has to store coins before it
  // asks.
  std::int64_t Coins() { return ann.Get("~/PlayerData/c"); }
  Json Quests() { return ann.Get("~/PlayerQuestData"); }

  // Takes the objective by value because it adds the amount as "p". The list travels as a string
  // of JSON inside the JSON arguments; a plain array in "u" is refused.
  void Report(Json objective, int amount) {
    objective["p"] = amount;
    ann.Call("quests/update", {{"u", Json::array({objective}).dump()}});
  }
};

TEST_F(FunctionsTest, PlayingChargesTheFeeAndTellsTheStreamFirst) {
  Store("~/PlayerData", {{"c", 600}, {"f", 2}});
  EventStream stream = ann.Listen();
  // The first event is the state at the time of listening. Taking it here leaves just the later
  // changes for Arrived.
  stream.Next();

  EXPECT_EQ(ann.Call("play/level", {{"cost", 500}}), R"({"s": true, "c": 100, "f": 2})"_json);
  // The patch names the changed leaf alone: "f" is in the record too but did not change.
  EXPECT_EQ(stream.Arrived(), R"(patch {"data":{"c":100},"path":"/PlayerData"})");

  // 101 is one coin more than the balance, and the last number is 2^64 - 1, which would turn into
  // -1 in a signed 64-bit integer. A refusal still answers with the current balance.
  for (const Json& cost : R"([101, -1, "5", 1.5, null, 18446744073709551615])"_json) {
    EXPECT_EQ(ann.Call("play/level", {{"cost", cost}}), R"({"s": false, "c": 100, "f": 2})"_json) << cost;
  }
  EXPECT_EQ(stream.Arrived(), "");
  // A cost equal to the whole balance is still accepted: 100 - 100 = 0.
  EXPECT_EQ(ann.Call("play/level", {{"cost", 100}})["c"], 0);
}

TEST_F(FunctionsTest, ChargingBeforeTheFirstUploadStoresAWholeRecord) {
  // Nothing was stored for this player, so the charge starts from 10000 coins: 10000 - 500 = 9500.
  EXPECT_EQ(ann.Call("play/level", {{"cost", 500}})["c"], 9500);
  const Json record = ann.Get("~/PlayerData");
  EXPECT_EQ(record["c"], 9500);
  // The charge must not leave a record with nothing but "c" in it; the other starting values are
  // written along with it.
  EXPECT_EQ(record["m"]["l"], -1);
  EXPECT_NEAR(record["i"].get<double>(), server->Now(), 60);
}

TEST_F(FunctionsTest, DevicesThatPayAtOnceNeverSpendACoinTwice) {
  Store("~/PlayerData/c", 100);
  EventStream stream = ann.Listen();
  stream.Next();
  // Six devices make 20 calls each, so 120 payments of one coin compete for 100 coins: 100 must
  // succeed and 20 must be refused.
  std::atomic<int> paid = 0;
  std::vector<std::jthread> devices;
  for (int i = 0; i < 6; ++i) {
    devices.emplace_back([&] {
      TestClient device = Device();
      // With the same token, each client acts for the same player and draws on the same coins.
      device.token = ann.token;
      for (int call = 0; call < 20; ++call) paid += device.Call("play/level", {{"cost", 1}})["s"].get<bool>();
    });
  }
  // Destroying the jthreads joins them, so the count is final and no payment is still running when
  // the checks begin.
  devices.clear();

  EXPECT_EQ(paid, 100);
  // Each payment has its own event, in the order of the balances: 99 first, 0 last. The assertion
  // stops at the first gap, as the events after it would be off as well.
  for (int coins = 99; coins >= 0; --coins) {
    ASSERT_EQ(stream.Arrived(), fmt::format(R"(patch {{"data":{{"c":{}}},"path":"/PlayerData"}})", coins));
  }
}

TEST_F(FunctionsTest, ARepeatedPaymentIdGetsItsFirstAnswerAmongLaterPayments) {
  Store("~/PlayerData/c", 1000);
  // As long as the game's own.
  const auto pay = [&](const std::string& id, int cost) {
    // The prefix also makes the ids long enough: 15 characters are refused further down, and "the
    // payment first" has 17.
    return ann.Call("play/level", {{"cost", cost}, {"id", "the payment " + id}});
  };
  EXPECT_EQ(pay("first", 300), R"({"s": true, "c": 700, "f": 0})"_json);
  EXPECT_EQ(pay("refused", 5000)["s"], false);
  EXPECT_EQ(pay("second", 200)["c"], 500);
  // Asked again after the others, and with coins enough for the refused one by now.
  Store("~/PlayerData/c", 9000);
  // The repeated id gets its first verdict but today's balance: "s" is true as before, while "c"
  // is 9000 and not the 700 of the first answer. Nothing is charged.
  EXPECT_EQ(pay("first", 300), R"({"s": true, "c": 9000, "f": 0})"_json);
  EXPECT_EQ(pay("second", 200)["c"], 9000);
  // A refusal is remembered like a success. 9000 coins would cover the 5000 now, yet the answer
  // stays false.
  EXPECT_EQ(pay("refused", 5000), R"({"s": false, "c": 9000, "f": 0})"_json);
  // Another player's payment of the same name is their own.
  TestClient bob = Guest();
  // A charge of bob's fresh 10000 coins shows that ann's use of the id does not count for him.
  EXPECT_EQ(bob.Call("play/level", {{"cost", 500}, {"id", "the payment first"}})["c"], 9500);

  // Many payments later, also on other devices, the first is still known for weeks; then only the latest are.
  for (int i = 0; i < 40; ++i) pay(fmt::format("later {}", i), 1);
  // The 40 later payments cost one coin each, and the repeated one costs nothing.
  EXPECT_EQ(pay("first", 300)["c"], 9000 - 40);
  server->AdvanceClock(std::chrono::days(89));
  EXPECT_EQ(pay("first", 300)["c"], 9000 - 40);
  // This makes 91 days since the first payment.
  server->AdvanceClock(std::chrono::days(2));
  pay("the latest", 1);
  // Still among the latest payments, so it is not charged: the 41 coins are the 40 later payments
  // and "the latest".
  EXPECT_EQ(pay("later 39", 1)["c"], 9000 - 41);
  // Forgotten by now, so it counts as a new payment of one coin. The first payment below is
  // forgotten too and costs its 300 again.
  EXPECT_EQ(pay("later 0", 1)["c"], 9000 - 42);
  EXPECT_EQ(pay("first", 300)["c"], 9000 - 42 - 300);

  // An id that could name more than one payment is a bad argument, and charges nothing.
  for (const Json& id : {Json(""), Json("0123456789abcde"), Json(std::string(129, 'a')), Json(12345678901234567)}) {
    // 15 characters are too few and 129 too many. The number has 17 digits, so it fails for its
    // type and not for its length.
    EXPECT_EQ(ann.Call("play/level", {{"cost", 1}, {"id", id}})["s"], false) << id;
  }
  // One coin less than before the loop, which shows that the refused calls took nothing.
  EXPECT_EQ(ann.Call("play/level", {{"cost", 1}})["c"], 9000 - 42 - 300 - 1);
}

TEST_F(FunctionsTest, AnOlderDatabaseKeepsTheIdOfItsLastEntryFee) {
  Store("~/PlayerData/c", 1000);
  // Restart reads the port from a running server, and there is none after the reset below. The
  // port has to be kept here so that ann's client still reaches the new server.
  options.port = server->Port();
  server.reset();
  {
    // As the version before kept it: one id for each player, among the other leaves.
    SQLite::Database sql((options.dataFolder / "backend.sqlite").string(), SQLite::OPEN_READWRITE);
    // Setting user_version back to 1 makes the next start treat the file as an old one and bring
    // it up to date. The leaf's value is JSON text, so the id is stored with its quotes.
    sql.exec(
        fmt::format("DROP TABLE payments; DROP TABLE claims; PRAGMA user_version = 1; INSERT INTO leaves VALUES "
                    "('/server/players/{}/lastEntryFee', '\"payment that was paid\"')",
                    ann.uid));
  }
  Restart();
  const auto pay = [&](const char* id) { return ann.Call("play/level", {{"cost", 300}, {"id", id}}); };
  // The old id is recognised after the upgrade, so the 300 are not charged.
  EXPECT_EQ(pay("payment that was paid"), R"({"s": true, "c": 1000, "f": 0})"_json);
  EXPECT_EQ(pay("a new payment's id")["c"], 700);
  // Recording a new payment must not push out the id taken over from the old database.
  EXPECT_EQ(pay("payment that was paid")["c"], 700);
  // This start finds a database that is already upgraded, and must keep the payments in it.
  Restart();
  EXPECT_EQ(pay("a new payment's id")["c"], 700);
}

TEST_F(FunctionsTest, StarsAreCountedAndBuyEachClassicGameOnce) {
  const auto unlock = [&](const Json& id, const Json& cost) -> bool {
    return ann.Call("unlock/classic", {{"id", id}, {"cost", cost}})["s"];
  };
  EXPECT_EQ(ann.Call("play/stars")["v"], 0);
  // Levels may come as arrays or as objects with numbers for names. Here 3 + 2 from the first
  // group and 3 from the second make 8; null and "junk" add nothing.
  Store("~/scores", R"({"0": [[{"s": 3}, null, {"s": 2}]], "2": {"1": {"9": {"s": 3}, "8": "junk"}}})"_json);
  Store("~/PlayerData", {{"se", -1}, {"ss", 1}});
  EXPECT_EQ(ann.Call("play/stars")["v"], 8);

  // 21 stars earned less 1 already spent leaves 20, exactly the price of spider.
  Store("~/PlayerData/se", 21);
  // Spider costs 20 stars, and golf 6.
  EXPECT_FALSE(unlock("spider", 21));
  EXPECT_FALSE(unlock("spider", -1));
  EXPECT_FALSE(unlock(7, 1));
  // 8 stars could be afforded, so this is refused because it is not the game's price.
  EXPECT_FALSE(unlock("spider", 8));
  EXPECT_FALSE(unlock("chess", 1));
  EXPECT_FALSE(unlock("", 0));
  EXPECT_TRUE(unlock("spider", 20));
  // Buying a game again succeeds without a second charge: "ss" ends at 1 + 20 + 6 = 27.
  EXPECT_TRUE(unlock("spider", 20));
  // Spider has raised the spent stars to 21, so 26 leaves 5, one too few for golf; 27 leaves 6.
  Store("~/PlayerData/se", 26);
  EXPECT_FALSE(unlock("golf", 6));
  Store("~/PlayerData/se", 27);
  EXPECT_TRUE(unlock("golf", 6));
  EXPECT_EQ(ann.Get("~/PlayerData/ss"), 27);
  EXPECT_EQ(ann.Get("~/UnlockableData/i"), R"(["spider", "golf"])"_json);
}

TEST_F(FunctionsTest, AFinishedQuestIsRewardedOnceAndReplacedAtItsPosition) {
  // Listing the quests is what deals them. The record is read after this call.
  ann.Call("quests/list");
  const Json dealt = Quests();
  const Json quest = dealt["ql"][1];
  ASSERT_GE(quest["o"].size(), 2u);
  for (const Json& objective : quest["o"]) {
    // Progress stops at zero. If the -5 were kept, a goal of 10 would end at 5 after the next
    // report, and the check for goal minus one would fail.
    Report(objective, -5);
    Report(objective, objective["g"]);
  }
  const Json last = quest["o"].back();
  // Takes the last objective one below its goal while the others stay finished, so that a single
  // open objective must block the reward.
  Report(last, -1);
  ann.Call("quests/list");
  EXPECT_EQ(Quests()["s"][1]["p"].back(), last["g"].get<int>() - 1);
  EXPECT_EQ(Quests()["s"][0], dealt["s"][0]);
  EXPECT_EQ(ann.Call("quests/complete/1")["c"], false);

  Report(last, 1);
  EventStream stream = ann.Listen();
  stream.Next();
  const Json claim = ann.Call("quests/complete/1");
  EXPECT_EQ(claim, (Json{{"c", true}, {"r", quest["r"]}, {"n", Quests()["ql"][1]}}));
  // The patch carries the whole quest log. Json sorts members by name, so the dump puts "data"
  // before "path" like the event does.
  EXPECT_EQ(stream.Arrived(), ("patch " + Json{{"path", "/PlayerQuestData"}, {"data", Quests()}}.dump()));
  EXPECT_NE(Quests()["ql"][1]["o"], quest["o"]);
  EXPECT_EQ(Quests()["ql"][0], dealt["ql"][0]);
  EXPECT_EQ(Quests()["ql"][2], dealt["ql"][2]);
  // The replacement starts without progress, so the same call cannot pay again.
  EXPECT_EQ(ann.Call("quests/complete/1")["c"], false);
  // The answer names the rewards, but the server does not credit them itself.
  EXPECT_EQ(ann.Get("~/PlayerData"), nullptr);
}

TEST_F(FunctionsTest, AClaimAskedAgainHearsItsFirstAnswerAndHandsOutNothingMore) {
  ann.Call("quests/list");
  const Json quest = Quests()["ql"][0];
  for (const Json& objective : quest["o"]) Report(objective, objective["g"]);
  const auto claim = [&](const char* id) { return ann.Call("quests/complete/0", {{"claim", id}}); };
  const Json first = claim("the claim of a quest");
  ASSERT_EQ(first["c"], true);
  EXPECT_EQ(first["r"], quest["r"]);
  const Json log = Quests();

  // The answer was lost, or the game died before giving the rewards.
  Restart();
  // The restart shows that the answer is kept in the database, not in memory. It must match in
  // full, including the quest that was dealt then.
  EXPECT_EQ(claim("the claim of a quest"), first);
  EXPECT_EQ(Quests(), log);
  // A new id is judged on its own, and the quest now at position 0 is unfinished.
  EXPECT_EQ(claim("a claim made later"), (Json{{"c", false}, {"r", Json::array()}}));
  // Another player's claim of that name is their own.
  TestClient bob = Guest();
  bob.Call("quests/list");
  EXPECT_EQ(bob.Call("quests/complete/0", {{"claim", "the claim of a quest"}})["c"], false);

  // The first entry repeats a known id for another position, which contradicts the first claim.
  // The others are too short, not a string and too long. Unlike a bad payment id, which is
  // answered with a false "s", these fail with status 400.
  const std::pair<const char*, Json> refusals[] = {
      {"quests/complete/1", "the claim of a quest"},
      {"quests/complete/0", "short"},
      {"quests/complete/0", 12345678901234567},
      {"quests/complete/0", std::string(129, 'a')},
  };
  for (const auto& [function, id] : refusals) {
    EXPECT_EQ(ann.TryCall(function, Json{{"claim", id}}.dump()).status, 400) << function << id;
  }
  EXPECT_EQ(Quests(), log);
}

TEST_F(FunctionsTest, ThePoolDealsEveryKindOfQuestWithTwoOrThreeObjectives) {
  // The sub-types that the game reports for each criteria type.
  const std::map<int, std::set<int>> subTypes = {{1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
                                                 {2, {1, 2, 3, 4}},
                                                 {3, {1, 2}},
                                                 {4, {0, 100, 101}},
                                                 {5, {0, 1, 2}},
                                                 {6, {0, 1, 2}},
                                                 {7, {0, 1}},
                                                 {8, {0}},
                                                 {9, {0}},
                                                 {10, {0}},
                                                 {11, {0}},
                                                 {12, {0}},
                                                 {13, {0, 1, 2}}};
  std::set<int> types;
  for (const Json& quest : Seed("quests")["pool"]) {
    EXPECT_THAT(quest["o"].size(), testing::AllOf(testing::Ge(2u), testing::Le(3u))) << quest;
    EXPECT_FALSE(quest["r"].empty()) << quest;
    for (const Json& objective : quest["o"]) {
      const int type = objective["ct"];
      types.insert(type);
      // Has to stop here for an unknown type, because `at` on the next line would throw.
      ASSERT_TRUE(subTypes.contains(type)) << objective;
      EXPECT_TRUE(subTypes.at(type).contains(objective["cst"].get<int>())) << objective;
      EXPECT_GT(objective["g"], 0) << objective;
    }
  }
  // Each type found was checked to be in the map, so equal sizes mean that none of the 13 is
  // missing from the pool.
  EXPECT_EQ(types.size(), subTypes.size());
}

TEST_F(FunctionsTest, ExpiredQuestsPayNothingAndTheLogNeverHoldsOneTwice) {
  ann.Call("quests/list");
  // With twice as many rounds as the pool has quests, position 0 has to see quests again, which
  // gives a duplicate in the log many chances to appear.
  for (std::size_t round = 0; round < 2 * Seed("quests")["pool"].size(); ++round) {
    // A quest counts as expired from the very second in "e". Claiming it then succeeds with no
    // rewards and deals the next one.
    server->SetClock(Quests()["ql"][0]["e"]);
    const Json claim = ann.Call("quests/complete/0");
    ASSERT_EQ(claim["c"], true);
    EXPECT_EQ(claim["r"], Json::array());

    const Json log = Quests();
    EXPECT_GT(log["ql"][0]["e"], server->Now());
    // One zero for each objective of the new quest, for example [0, 0, 0] for three.
    EXPECT_EQ(log["s"][0]["p"], Json(std::vector<int>(log["ql"][0]["o"].size(), 0)));
    // Compares the objectives alone, since two copies of one quest could still differ in their
    // expiry.
    EXPECT_NE(log["ql"][0]["o"], log["ql"][1]["o"]);
    EXPECT_NE(log["ql"][0]["o"], log["ql"][2]["o"]);
  }
}

TEST_F(FunctionsTest, TheLinkRewardIsPaidOnceAndOnlyForTheSocialNetwork) {
  Store("~/PlayerData/c", 10);
  ann.Authenticate("link", Email("ann@example.org"));
  ann.Call("account/link");
  EXPECT_EQ(Coins(), 10);

  ann.Authenticate("link", Social("ann"));
  ann.Call("account/link");
  // The second call finds the reward already paid and must add nothing.
  ann.Call("account/link");
  EXPECT_EQ(Coins(), 10 + Seed("social")["linkRewardCoins"].get<int>());
}

TEST_F(FunctionsTest, FriendsStandOnTheirLevelsAndPayABonusEachDay) {
  TestClient bob = Device();
  bob.Authenticate("sign-in", Social("bob"));
  // The id and the uid have to be the caller's own, so each player signs in to the social network
  // before saving them.
  bob.Call("facebook/save_player_id", {{"f", "bob"}, {"u", bob.uid}});
  bob.Rest("PUT", "~/PlayerData/m", R"({"w": 1, "c": 1, "l": 2})");
  ann.Authenticate("link", Social("ann"));
  ann.Call("facebook/save_player_id", {{"f", "ann"}, {"u", ann.uid}});
  Store("~/PlayerData/c", 0);
  const auto friends = [&] {
    // The list holds a duplicate, the caller herself, an unknown name and one with a slash. What
    // remains is bob and friend-1, each once.
    return ann.Call("facebook/get_active_friends", R"({"f": ["bob", "bob", "ann", "friend-1", "nobody", "a/b"]})"_json);
  };

  const Json list = friends();
  EXPECT_EQ(list["f"], R"(["bob", "friend-1"])"_json);
  EXPECT_EQ(list["l"], R"({"34": "bob", "3": "friend-1"})"_json);
  EXPECT_EQ(list["r"], 2 * Seed("social")["coinsPerFriend"].get<int>());
  for (int day = 1; day <= 2; ++day) {
    EXPECT_EQ(friends()["a"], true);
    ann.Call("facebook/collect_friends_bonus");
    // 23 hours on, a second collection still pays nothing. The hour at the end of the loop
    // completes the day and makes the bonus available again, so the coins grow by one bonus a
    // round.
    server->AdvanceClock(23h);
    ann.Call("facebook/collect_friends_bonus");
    EXPECT_EQ(friends()["a"], false);
    EXPECT_EQ(Coins(), day * list["r"].get<int>());
    server->AdvanceClock(1h);
  }
}

TEST_F(FunctionsTest, RewardedVideosPayWhileTheAllowanceLastsAndItRefillsADayLater) {
  const Json seed = Seed("social");
  const std::int64_t perDay = seed["rewardedAdsPerDay"], reward = seed["rewardedAdsReward"];
  Store("~/PlayerData/c", 0);
  ann.Call("facebook/collect_rewarded_ads");
  EXPECT_EQ(Coins(), 0) << "no allowance before the first refill";

  const Json first = ann.Call("facebook/initialize_rewarded_ads");
  EXPECT_EQ(first["m"], perDay);
  EXPECT_EQ(first["r"], reward);
  EXPECT_EQ(ann.Get("~/FacebookData/ar"), perDay);
  for (std::int64_t i = 0; i < perDay; ++i) EXPECT_EQ(ann.Call("facebook/collect_rewarded_ads")["c"], reward);
  EXPECT_EQ(ann.Call("facebook/collect_rewarded_ads")["c"], 0) << "the day's allowance is spent";
  EXPECT_EQ(Coins(), perDay * reward);
  EXPECT_EQ(ann.Get("~/FacebookData/ar"), 0);

  // One minute short of a day: the refill time "l" stays and the allowance remains at zero.
  server->AdvanceClock(23h + 59min);
  EXPECT_EQ(ann.Call("facebook/initialize_rewarded_ads")["l"], first["l"]);
  EXPECT_EQ(ann.Get("~/FacebookData/ar"), 0);
  ann.Call("facebook/collect_rewarded_ads");
  EXPECT_EQ(Coins(), perDay * reward);

  server->AdvanceClock(1min);
  // At least a day later and not exactly, because the clock may also move on between the calls.
  EXPECT_GE(ann.Call("facebook/initialize_rewarded_ads")["l"].get<std::int64_t>(),
            first["l"].get<std::int64_t>() + 86400);
  EXPECT_EQ(ann.Get("~/FacebookData/ar"), perDay);

  // A video's claim asked again, as after a lost answer, hears what was paid and pays nothing more.
  const Json claim{{"claim", "the claim of a video"}};
  EXPECT_EQ(ann.Call("facebook/collect_rewarded_ads", claim)["c"], reward);
  EXPECT_EQ(ann.Call("facebook/collect_rewarded_ads", claim)["c"], reward);
  // The perDay payments of the first day and one of the second; the repeated claim took neither
  // coins nor allowance.
  EXPECT_EQ(Coins(), (perDay + 1) * reward);
  EXPECT_EQ(ann.Get("~/FacebookData/ar"), perDay - 1);
}

TEST_F(FunctionsTest, BadCallsAreRefusedAndChangeNothing) {
  // Gives ann a social id of her own, so that the last two cases fail for a foreign uid and a
  // foreign id, not for want of a link.
  ann.Authenticate("link", Social("ann"));
  ann.Call("quests/list");
  // Taken before the table below signs up another guest, so that sign-up must leave this tree
  // unchanged too.
  const Json before = server->Read("");
  Json progress = Quests()["ql"][0]["o"][0];
  // A valid entry. In the table it stands before a bad one, and the final comparison fails if the
  // server applies it before it refuses the call.
  progress["p"] = 1;

  const std::tuple<const char*, std::string, int> cases[] = {
      {"no/such", "{}", 404},
      {"quests/complete", "{}", 404},
      {"play/level", "[500]", 400},
      {"play/level", "{cost", 400},
      {"quests/complete/3", "{}", 400},
      {"quests/complete/-1", "{}", 400},
      {"quests/complete/first", "{}", 400},
      {"quests/update", R"({"u": []})", 400},
      {"quests/update", Json{{"u", Json::array({progress, 5}).dump()}}.dump(), 400},
      {"assets/check", R"({"ts": "now"})", 400},
      {"facebook/get_active_friends", R"({"f": ["friend-1", 2]})", 400},
      {"facebook/save_player_id", Json{{"f", "ann"}, {"u", Guest().uid}}.dump(), 403},
      {"facebook/save_player_id", Json{{"f", "bob"}, {"u", ann.uid}}.dump(), 403},
  };
  for (const auto& [function, arguments, status] : cases) {
    EXPECT_EQ(ann.TryCall(function, arguments).status, status) << function << arguments;
  }
  EXPECT_EQ(server->Read(""), before);
}

TEST_F(FunctionsTest, PublishedSettingsAndPlacementsOutliveARestart) {
  EXPECT_EQ(ann.Call("game/config").at("d").at("store").at("offer"), ann.Call("store/offer"));
  const Json seeded = ann.Call("placements", {{"t", 0}});
  EXPECT_GE(seeded["l"], 1);
  EXPECT_EQ(seeded["s"], Seed("placements"));

  const Json sets = R"({"default": {"start": [{"n": "store", "d": {}}]}, "other": {}})"_json;
  server->SetPlacements(sets);
  server->SetRemoteConfig("Test__kept", 5.0);
  server->SetRemoteConfig("Test__dropped", true);
  // Null removes a setting, so this one must not come back after the restart.
  server->SetRemoteConfig("Test__dropped", nullptr);
  Restart();

  TestClient bob = Guest();
  // Asking with the old version must bring the new sets, so the version has to grow when they are
  // replaced.
  const Json changed = bob.Call("placements", {{"t", seeded["l"]}});
  EXPECT_GT(changed["l"], seeded["l"]);
  EXPECT_EQ(changed["s"], sets);
  Json config = Seed("remote_config");
  config["Test__kept"] = 5.0;
  // Compares the text because Json holds 5 and 5.0 to be equal; the number must still be written
  // as 5.0 after the restart.
  EXPECT_EQ(bob.Send("GET", "/config").text, config.dump());
}

TEST_F(FunctionsTest, TheAssetCheckReportsWhatChangedSinceTheLast) {
  const Json asset = R"({"g": "1f", "n": "art/new", "b": "worlds/four"})"_json;
  const Json bundle = R"({"n": "worlds/four", "c": "ab", "s": 3, "b": false, "d": []})"_json;
  server->SetClock(1000);
  server->AnnounceAsset({{"g", "1f"}, {"n", "art/old"}});
  // The same "g" again replaces the first announcement, so the check reports art/new alone.
  server->AnnounceAsset(asset);
  server->SetClock(2000);
  server->AnnounceBundle(bundle);

  EXPECT_EQ(ann.Call("assets/check", {{"ts", 0}}), (Json{{"a", Json::array({asset})}, {"b", Json::array({bundle})}}));
  // The time asked for is included: the bundle of second 2000 is reported, the asset of second
  // 1000 is not.
  EXPECT_EQ(ann.Call("assets/check", {{"ts", 2000}}), (Json{{"a", Json::array()}, {"b", Json::array({bundle})}}));
  EXPECT_EQ(ann.Call("assets/check", {{"ts", 3000}}), R"({"a": [], "b": []})"_json);
}

}  // namespace
}  // namespace Orvane::Server
