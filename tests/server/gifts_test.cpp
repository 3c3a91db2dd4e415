/*
 * Follows gifts from a redeemed code, or from the passing of time for a new player, into the
 * player's waiting list and out again through a claim. The list is visible to the player at
 * ~/GiftData/g, while the codes already used are kept in a part of the store that belongs to the
 * server. A claim takes a gift off the list and returns it, and the player's coins stay untouched
 * throughout. Expected gifts come from the seed, so the tests do not repeat its contents.
 */
#include <nlohmann/json.hpp>

#include "server/common/seed.h"
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

class GiftsTest : public ServerFixture {
 protected:
  static Json Redeem(TestClient& client, const Json& code) { return client.Call("redeem", {{"c", code}}); }
  // Null, not an empty array, when no gift is waiting.
  static Json Gifts(TestClient& client) { return client.Get("~/GiftData/g"); }
  static Json Seeded(const std::string& code) { return Seed("gifts")["codes"][code]; }
};

TEST_F(GiftsTest, ACodeGivesItsGiftOncePerPlayerAndTheStreamHearsOfItFirst) {
  EventStream stream = ann.Listen();
  stream.Next();
  const auto before = server->Now();
  EXPECT_EQ(Redeem(ann, "WELCOME"), R"({"s": true, "e": ""})"_json);
  const auto after = server->Now();
  const std::string arrived = stream.Arrived();
  // Checks just the start of the patch, because the gift in it carries the time of the call.
  EXPECT_THAT(arrived, testing::StartsWith(R"(patch {"data":{"g":[{)"));
  EXPECT_THAT(arrived, testing::HasSubstr(R"("path":"/GiftData")"));

  const Json gifts = Gifts(ann);
  ASSERT_EQ(gifts.size(), 1u);
  EXPECT_EQ(gifts[0]["r"], Seeded("WELCOME")["r"]);
  EXPECT_EQ(gifts[0]["q"], Seeded("WELCOME")["q"]);
  EXPECT_EQ(gifts[0]["m"], Seeded("WELCOME")["m"]);
  // The clock may pass a second while the call runs.
  EXPECT_GE(gifts[0]["t"], before);
  EXPECT_LE(gifts[0]["t"], after);

  EXPECT_EQ(Redeem(ann, "WELCOME"), R"({"s": false, "e": "You have already used this code."})"_json);
  // Codes are compared with their case, so this one is unknown and not already used.
  EXPECT_EQ(Redeem(ann, "welcome")["e"], "This code does not exist.");
  EXPECT_EQ(Gifts(ann).size(), 1u);

  TestClient bob = Guest();
  EXPECT_EQ(Redeem(bob, "WELCOME")["s"], true);
  // The game pays what it claims: nothing here credits the player.
  EXPECT_EQ(ann.Get("~/PlayerData"), nullptr);
}

TEST_F(GiftsTest, ACodeIsOnlyEverAValue) {
  const std::string own = "users/" + ann.uid;
  // Codes that would mean something else in a path, a query or an encoded address: "%57" stands
  // for W, for example. The last ones are empty or of the wrong type. "WELCOME\\n" ends in a
  // backslash and the letter n, not in a line break.
  const Json codes = {"../WELCOME",
                      "WELCOME/..",
                      "WELCOME?c=LUCKY7",
                      "WELCOME&c=LUCKY7",
                      "WELCOME#x",
                      "%57ELCOME",
                      ".",
                      "..",
                      "/",
                      own + "/GiftData",
                      "codes/WELCOME",
                      "WELCOME\\n",
                      std::string(500, 'W'),
                      "",
                      5,
                      nullptr,
                      Json::array({"WELCOME"}),
                      Json::object()};
  for (const Json& code : codes) {
    const Json reply = Redeem(ann, code);
    EXPECT_EQ(reply["s"], false) << code;
    // Each bad code gets a regular answer with a message for the player, not a failed call.
    EXPECT_FALSE(reply["e"].get<std::string>().empty()) << code;
  }
  EXPECT_EQ(Gifts(ann), nullptr);
  // Failed attempts must leave no trace here either, or the real code could count as used.
  EXPECT_EQ(server->Read("server/players/" + ann.uid + "/redeemedCodes"), nullptr);
  // In the name of the call, too, a code reaches no other function.
  EXPECT_EQ(ann.TryCall("redeem/WELCOME", R"({"c": "WELCOME"})").status, 404);
  // What follows the question mark is not taken as an argument, so the call runs without a code
  // and refuses.
  EXPECT_EQ(ann.TryCall("redeem?c=WELCOME").Body()["r"]["s"], false);

  // The code still works after all these attempts, so none of them used it up.
  EXPECT_EQ(Redeem(ann, "WELCOME")["s"], true);
}

TEST_F(GiftsTest, GiftsAreClaimedFirstToLast) {
  Redeem(ann, "WELCOME");
  Redeem(ann, "LUCKY7");
  // Kept as the expected order: WELCOME at 0, LUCKY7 at 1.
  const Json waiting = Gifts(ann);

  const Json first = ann.Call("gift/consume/0");
  EXPECT_EQ(first, (Json{{"s", true}, {"e", ""}, {"r", waiting[0]}}));
  // The second gift moves up, which is why the next claim asks for position 0 again.
  EXPECT_EQ(Gifts(ann), Json::array({waiting[1]}));
  EXPECT_EQ(ann.Call("gift/consume/0")["r"], waiting[1]);
  // Claiming the last gift removes the list itself.
  EXPECT_EQ(Gifts(ann), nullptr);

  EXPECT_EQ(ann.Call("gift/consume/0"), R"({"s": false, "e": "There is no gift to claim."})"_json);
  EXPECT_EQ(ann.Call("gift/consume/-1")["s"], false);
  EXPECT_EQ(ann.Get("~/PlayerData"), nullptr);
}

TEST_F(GiftsTest, TheNewPlayersGiftComesOnceItsTimeHasCome) {
  const std::int64_t delay = Seed("gifts")["newPlayer"]["secondsAfterInstall"];
  server->Write(ann.Node("~/PlayerData/i"), server->Now());
  ann.Call("placements");
  EXPECT_EQ(Gifts(ann), nullptr);

  // Exactly the delay, so the gift is due from that second on.
  server->AdvanceClock(std::chrono::seconds(delay));
  const auto before = server->Now();
  // Asking for placements is what hands out a due gift. The second call must not add another.
  ann.Call("placements");
  ann.Call("placements");
  const auto after = server->Now();
  Json gifts = Gifts(ann);
  ASSERT_EQ(gifts.size(), 1u);
  EXPECT_GE(gifts[0]["t"], before);
  EXPECT_LE(gifts[0]["t"], after);
  // The time was checked above and differs from run to run; without it the gift must equal the
  // seed's.
  gifts[0].erase("t");
  EXPECT_EQ(gifts, Json::array({Seed("gifts")["newPlayer"]["gift"]}));

  // The setting that times the game's reminder times the gift as well.
  TestClient bob = Guest();
  server->Write(bob.Node("~/PlayerData/i"), server->Now() - 60);
  // The setting is a string and must still work as a number: an install 60 seconds ago is just old
  // enough.
  server->SetRemoteConfig("NewPlayerGiftTrigger__secondsAfterInstall", "60");
  // No placements call comes first, so the claim itself has to add the gift that is due.
  EXPECT_EQ(bob.Call("gift/consume/0")["r"]["q"], Seed("gifts")["newPlayer"]["gift"]["q"]);
  // A player whose install time is unknown gets nothing.
  TestClient cleo = Guest();
  cleo.Call("placements");
  EXPECT_EQ(Gifts(cleo), nullptr);
}

// Before the server kept the list, the record was the list: what it holds of the gifts that the server gave is kept,
// each once, and nothing else.
TEST_F(GiftsTest, APlayerFromBeforeKeepsTheGiftsThatTheServerGave) {
  Json welcome = Seeded("WELCOME");
  // A recognisable time, which the gift must keep when it is taken over.
  welcome["t"] = 5;
  // Matches no code that the player has redeemed, so it must be dropped.
  const Json forged = {{"r", "coins"}, {"q", 1'000'000}, {"s", ""}, {"m", ""}, {"t", 0}};
  // LUCKY7 is redeemed but missing from the record below, so it counts as claimed and is not given
  // again.
  server->Write("server/players/" + ann.uid + "/redeemedCodes", Json::array({"WELCOME", "LUCKY7"}));
  server->Write(ann.Node("~/GiftData/g"), Json::array({forged, welcome, welcome}));

  // Of the three entries one survives: the first is dropped and the two equal ones become one.
  EXPECT_EQ(ann.Call("gift/consume/0")["r"], welcome);
  EXPECT_EQ(Gifts(ann), nullptr);
  EXPECT_EQ(ann.Call("gift/consume/0")["s"], false);
}

TEST_F(GiftsTest, TheOperatorPushesACodeThroughTheSender) {
  // No sender is set in the fixture's options, so a push has to fail loudly.
  EXPECT_THROW(server->PushGift(ann.uid, "WELCOME"), std::runtime_error);

  std::vector<std::pair<std::string, Json>> pushed;
  options.sendPush = [&](const std::string& uid, const Json& payload) { pushed.emplace_back(uid, payload); };
  // The server gets its options when it is constructed, so the new sender needs a restart.
  Restart();
  server->PushGift(ann.uid, "WELCOME");
  EXPECT_THROW(server->PushGift(ann.uid, ""), std::runtime_error);
  EXPECT_THROW(server->PushGift("a/b", "WELCOME"), std::runtime_error);
  // The two calls that threw must not have reached the sender.
  ASSERT_EQ(pushed.size(), 1u);
  EXPECT_EQ(pushed[0].first, ann.uid);
  EXPECT_EQ(pushed[0].second, R"({"payload_type": "gift", "payload_value": "WELCOME"})"_json);
}

}  // namespace
}  // namespace Orvane::Server
