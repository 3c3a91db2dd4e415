#include <nlohmann/json.hpp>

#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

using testing::StartsWith;

class TournamentsTest : public ServerFixture {
 protected:
  // The seed keeps tournaments closed until an operator opens them.
  TournamentsTest() { server->SetRemoteConfig("TournamentServiceConfig__enabled", true); }

  // Tournament 1 of the seed runs for five weeks from here.
  static constexpr std::int64_t kStart = 1798416000;
  static constexpr std::int64_t kEnd = 1801440000;

  static bool Succeeded(const Json& reply) { return reply.value("s", false) && reply.value("e", "x").empty(); }

  // What the player owns, apart from the tournament's own record.
  static Json Belongings(TestClient& player) {
    Json node = player.Get("~");
    if (node.is_null()) return Json::object();
    node.erase("TournamentData");
    return node;
  }

  static std::int64_t Points(const Json& values, const std::string& id) {
    for (const Json& value : values) {
      if (value["i"] == id) return value["s"];
    }
    return -1;
  }

  static void ExpectBestFirst(const Json& values) {
    for (std::size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i - 1]["s"], values[i]["s"]) << values;
  }

  TestClient bob = Guest();
};

TEST_F(TournamentsTest, TwoPlayersInTwoTeamsPlayATournamentThrough) {
  server->SetClock(kStart - 3600);
  for (TestClient* player : {&ann, &bob}) {
    const Json enrolled = player->Call("tournament/1/enroll");
    ASSERT_TRUE(Succeeded(enrolled)) << enrolled;
    EXPECT_EQ(enrolled["i"], 1);
    EXPECT_EQ(enrolled["st"], kStart);
    EXPECT_EQ(enrolled["et"], kEnd);
    EXPECT_FALSE(enrolled["r"].empty());
  }
  EXPECT_EQ(ann.Get("~/TournamentData"), (Json{{"i", 1}, {"t", ""}, {"s", 0}}));

  // No points before the start; a made-up team is refused.
  EXPECT_FALSE(Succeeded(ann.Call("tournament/update", {{"s", 5}})));
  EXPECT_FALSE(Succeeded(ann.Call("tournament/team/Jokers/join")));
  ASSERT_TRUE(Succeeded(ann.Call("tournament/team/Hearts/join")));
  EXPECT_EQ(ann.Get("~/TournamentData"), (Json{{"i", 1}, {"t", "Hearts"}, {"s", 0}}));
  ASSERT_TRUE(Succeeded(bob.Call("tournament/team/Spades/join")));
  EXPECT_FALSE(Succeeded(bob.Call("tournament/team/Hearts/join"))) << "a player keeps the team that they chose";

  server->SetClock(kStart + 2 * 86400);
  const Json before = ann.Call("tournament/scores");
  ASSERT_TRUE(Succeeded(ann.Call("tournament/update", {{"s", 40}})));
  ASSERT_TRUE(Succeeded(ann.Call("tournament/update", {{"s", 2}})));
  ASSERT_TRUE(Succeeded(bob.Call("tournament/update", {{"s", 7}})));
  EXPECT_EQ(ann.Get("~/TournamentData"), (Json{{"i", 1}, {"t", "Hearts"}, {"s", 42}}));

  const Json scores = ann.Call("tournament/scores");
  ASSERT_TRUE(Succeeded(scores)) << scores;
  ASSERT_EQ(scores["v"].size(), 4);
  ExpectBestFirst(scores["v"]);
  ExpectBestFirst(scores["u"]);
  // The rivals may have moved on in the second between the two.
  EXPECT_NEAR(Points(scores["v"], "Hearts"), Points(before["v"], "Hearts") + 42, 9);
  EXPECT_EQ(Points(scores["u"], ann.uid), 42);
  EXPECT_EQ(Points(scores["u"], bob.uid), -1) << "only the caller's team is listed";
  for (const Json& user : scores["u"]) EXPECT_EQ(user["t"], "Hearts");
  EXPECT_GT(scores["u"].size(), 1) << "rivals race the player";
  EXPECT_GE(scores["p"], 1);
  EXPECT_LE(scores["p"], scores["m"]);

  // The rivals' points grow with the tournament's time, and none falls.
  server->SetClock(kStart + 5 * 86400);
  const Json later = ann.Call("tournament/scores");
  for (const Json& user : scores["u"]) EXPECT_GE(Points(later["u"], user["i"]), user["s"].get<std::int64_t>());
  EXPECT_GT(Points(later["v"], "Clubs"), Points(scores["v"], "Clubs"));

  // Names: the teams, a rival, and a player by their public name only.
  const Json teams = ann.Call("tournament/teams", {{"teams", {"Hearts", "Spades"}}});
  EXPECT_EQ(teams["t"]["Hearts"]["n"], "Hearts");
  std::string rival;
  for (const Json& user : later["u"]) {
    if (user["i"] != ann.uid) rival = user["i"];
  }
  const Json users = ann.Call("tournament/users", {{"users", {rival, bob.uid}}});
  EXPECT_EQ(users["u"][rival]["t"], "Hearts");
  EXPECT_FALSE(users["u"][rival]["n"].get<std::string>().empty());
  EXPECT_EQ(users["u"][bob.uid]["t"], "Spades");
  EXPECT_EQ(users["u"][bob.uid].size(), 3);

  // Not before the end; after it, once, with the standings still readable.
  EXPECT_FALSE(Succeeded(ann.Call("tournament/complete")));
  server->SetClock(kEnd + 60);
  EXPECT_FALSE(Succeeded(ann.Call("tournament/update", {{"s", 3}})));
  EXPECT_FALSE(Succeeded(ann.Call("tournament/1/enroll"))) << "a tournament that ended takes nobody";
  const Json final = bob.Call("tournament/scores");
  ASSERT_TRUE(Succeeded(final));
  for (TestClient* player : {&ann, &bob}) {
    const Json done = player->Call("tournament/complete");
    ASSERT_TRUE(Succeeded(done)) << done;
    EXPECT_TRUE(done["r"].contains("n") && done["r"].contains("q")) << done;
    EXPECT_TRUE(done.contains("b")) << "both took part";
    EXPECT_EQ(player->Get("~/TournamentData"), (Json{{"i", 0}, {"t", ""}, {"s", 0}}));
  }
}

TEST_F(TournamentsTest, NoCallPaysAndASecondCompletionIsRefused) {
  server->SetClock(kStart + 3600);
  const Json belongings = Belongings(ann);
  ASSERT_TRUE(Succeeded(ann.Call("tournament/1/enroll")));
  ASSERT_TRUE(Succeeded(ann.Call("tournament/team/Clubs/join")));
  server->AdvanceClock(std::chrono::minutes(5));
  ASSERT_TRUE(Succeeded(ann.Call("tournament/update", {{"s", 12}})));
  ASSERT_TRUE(Succeeded(ann.Call("tournament/scores")));
  ASSERT_TRUE(Succeeded(ann.Call("tournament/details")));
  server->SetClock(kEnd);
  const Json done = ann.Call("tournament/complete");
  ASSERT_TRUE(Succeeded(done)) << done;
  EXPECT_EQ(done["p"], 12);
  EXPECT_EQ(Belongings(ann), belongings) << "the client pays the reward itself";

  // A device that still holds the record, or writes the id back, gets nothing more.
  EXPECT_FALSE(Succeeded(ann.Call("tournament/complete")));
  ann.Rest("PATCH", "~/TournamentData", R"({"i": 1})");
  const Json again = ann.Call("tournament/complete");
  EXPECT_FALSE(Succeeded(again));
  EXPECT_FALSE(again.contains("r"));
  EXPECT_FALSE(Succeeded(ann.Call("tournament/1/enroll")));
  EXPECT_EQ(Belongings(ann), belongings);
}

// A level gives at most three stars, and the quickest takes twenty seconds: no more comes in, however the points are
// cut into calls. Those of a long session offline arrive whole.
TEST_F(TournamentsTest, PointsComeNoFasterThanLevelsArePlayed) {
  server->SetClock(kStart + 3600);
  ASSERT_TRUE(Succeeded(ann.Call("tournament/1/enroll")));
  const Json refused = ann.Call("tournament/update", {{"s", 4}});
  EXPECT_EQ(refused, (Json{{"s", false}, {"e", "Those points come faster than levels can be played."}}));
  ASSERT_TRUE(Succeeded(ann.Call("tournament/update", {{"s", 2}})));
  ASSERT_TRUE(Succeeded(ann.Call("tournament/update", {{"s", 1}})));
  EXPECT_FALSE(Succeeded(ann.Call("tournament/update", {{"s", 1}})));
  server->AdvanceClock(std::chrono::seconds(19));
  EXPECT_FALSE(Succeeded(ann.Call("tournament/update", {{"s", 1}})));
  server->AdvanceClock(std::chrono::seconds(1));
  ASSERT_TRUE(Succeeded(ann.Call("tournament/update", {{"s", 3}})));
  EXPECT_EQ(ann.Get("~/TournamentData/s"), 6);

  server->AdvanceClock(std::chrono::hours(1));
  EXPECT_FALSE(Succeeded(ann.Call("tournament/update", {{"s", 3 * 180 + 1}})));
  ASSERT_TRUE(Succeeded(ann.Call("tournament/update", {{"s", 3 * 180}})));

  // Enrolled before the start, a player counts from the start.
  server->SetClock(kStart - 60);
  ASSERT_TRUE(Succeeded(bob.Call("tournament/1/enroll")));
  server->SetClock(kStart + 40);
  EXPECT_FALSE(Succeeded(bob.Call("tournament/update", {{"s", 10}})));
  ASSERT_TRUE(Succeeded(bob.Call("tournament/update", {{"s", 9}})));
}

// Before the server kept each player's tournament and the time they enrolled, the record named the tournament.
TEST_F(TournamentsTest, APlayerFromBeforeStaysInTheirTournament) {
  server->SetClock(kStart + 3600);
  server->Write("server/tournaments/1/players/" + ann.uid, {{"t", "Clubs"}, {"s", 5}, {"done", false}});
  server->Write(ann.Node("~/TournamentData"), {{"i", 1}, {"t", "Clubs"}, {"s", 5}});
  ASSERT_TRUE(Succeeded(ann.Call("tournament/update", {{"s", 30}})));
  EXPECT_EQ(ann.Get("~/TournamentData"), (Json{{"i", 1}, {"t", "Clubs"}, {"s", 35}}));
  server->SetClock(kEnd);
  EXPECT_EQ(ann.Call("tournament/complete")["p"], 35);
  EXPECT_FALSE(Succeeded(ann.Call("tournament/details")));
}

TEST_F(TournamentsTest, ThePlayersRecordReachesTheStreamBeforeTheReply) {
  server->SetClock(kStart + 60);
  EventStream stream = ann.Listen();
  stream.Next();
  ASSERT_TRUE(Succeeded(ann.Call("tournament/1/enroll")));
  EXPECT_THAT(stream.Arrived(), StartsWith("patch "));
}

TEST_F(TournamentsTest, AnsweredAsRefusals) {
  server->SetClock(kStart + 60);
  // Before enrolling, and for tournaments that are not open.
  for (const char* function :
       {"tournament/details", "tournament/scores", "tournament/complete", "tournament/team/Hearts/join"}) {
    const Json reply = ann.Call(function);
    EXPECT_FALSE(reply["s"]) << function;
    EXPECT_FALSE(reply["e"].get<std::string>().empty()) << function;
  }
  EXPECT_FALSE(Succeeded(ann.Call("tournament/2/enroll")));
  server->SetRemoteConfig("TournamentServiceConfig__enabled", false);
  EXPECT_FALSE(Succeeded(ann.Call("tournament/1/enroll")));
  server->SetRemoteConfig("TournamentServiceConfig__enabled", true);
  EXPECT_FALSE(Succeeded(ann.Call("tournament/99/enroll")));
  EXPECT_FALSE(Succeeded(ann.Call("tournament/update", {{"s", 1}})));

  // Without a team the player stands as a team of one among the four; enrolling again keeps the points.
  ASSERT_TRUE(Succeeded(ann.Call("tournament/1/enroll")));
  server->AdvanceClock(std::chrono::minutes(1));
  ASSERT_TRUE(Succeeded(ann.Call("tournament/update", {{"s", 9}})));
  EXPECT_FALSE(Succeeded(ann.Call("tournament/update", {{"s", -9}})));
  ASSERT_TRUE(Succeeded(ann.Call("tournament/1/enroll")));
  const Json scores = ann.Call("tournament/scores");
  EXPECT_EQ(Points(scores["v"], ann.uid), 9);
  EXPECT_EQ(scores["v"].size(), 5);
  EXPECT_TRUE(scores["u"].empty());
  const Json teams = ann.Call("tournament/teams", {{"teams", {ann.uid, "nobody"}}});
  EXPECT_TRUE(teams["t"].contains(ann.uid));
  EXPECT_TRUE(teams["t"].contains("nobody"));
  EXPECT_EQ(ann.TryCall("tournament/users", R"({"users": "all"})").status, 400);
}

}  // namespace
}  // namespace Orvane::Server
