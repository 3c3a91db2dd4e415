// What a player could forge in the meta-game's calls, on a server that is not for testers: other players' ids, slots
// and indexes out of range, codes shaped like paths, teams that do not exist, and collections made twice.

#include <nlohmann/json.hpp>

#include "server/common/seed.h"
#include "tests/server/server_fixture.h"

namespace Orvane::Server {
namespace {

using namespace std::chrono_literals;

// Tournament 1 of the seed runs for five weeks from here.
constexpr std::int64_t kStart = 1798416000;
constexpr std::int64_t kEnd = 1801440000;

bool Succeeded(const Json& reply) { return reply.value("s", false) && reply.value("e", "x").empty(); }

class ForgeryTest : public ServerFixture {
 protected:
  // Ann and Bob each in a team of the open tournament; Ann with her quests, a gift, today's bonus and today's spin.
  ForgeryTest() {
    server->SetRemoteConfig("TournamentServiceConfig__enabled", true);
    server->SetClock(kStart + 3600);
    const std::pair<TestClient*, const char*> teams[] = {{&ann, "Clubs"}, {&bob, "Hearts"}};
    for (auto [player, team] : teams) {
      EXPECT_TRUE(Succeeded(player->Call("tournament/1/enroll")));
      EXPECT_TRUE(Succeeded(player->Call("tournament/team/" + std::string(team) + "/join")));
    }
    // Long enough for a few levels.
    server->AdvanceClock(10min);
    for (auto [player, team] : teams) EXPECT_TRUE(Succeeded(player->Call("tournament/update", {{"s", 7}})));
    ann.Call("quests/list");
    EXPECT_TRUE(ann.Call("redeem", {{"c", "WELCOME"}})["s"]);
    ann.Call("retentionbonus/collect", {{"claim", kAnnsClaim}});
    EXPECT_TRUE(ann.Call("wheel/collect")["c"]);
    ann.Call("facebook/initialize_rewarded_ads");
  }

  std::int64_t Coins() { return ann.Get("~/PlayerData/c").get<std::int64_t>(); }

  // The id under which Ann's device collected today's bonus.
  static constexpr const char* kAnnsClaim = "ann-bonus-0123456789";

  TestClient bob = Guest();
};

// Each is refused in words, and the database is left exactly as it was.
TEST_F(ForgeryTest, ForgedCallsAreRefusedAndChangeNothing) {
  // Without a status, the reply is 200 and says no in this member, with a reason in "e" where the call has one.
  struct Case {
    std::string function;
    Json arguments = Json::object();
    int status = 200;
    const char* refusal = "s";
  };
  const std::string slots = std::to_string(Seed("quests")["slots"].get<int>());
  const Case cases[] = {
      // Slots, indexes and ids that are out of range or no number.
      {"quests/complete/" + slots, {}, 400},
      {"quests/complete/-1", {}, 400},
      {"quests/complete/first", {}, 400},
      {"quests/complete/1.0", {}, 400},
      {"quests/complete/0x1", {}, 400},
      {"quests/complete/99999999999999999999", {}, 400},
      {"gift/consume/1"},
      {"gift/consume/-1"},
      {"gift/consume/first"},
      {"gift/consume/0.0"},
      {"gift/consume/1e0"},
      {"gift/consume/99999999999999999999"},
      {"tournament/2/enroll"},
      {"tournament/99/enroll"},
      {"tournament/-1/enroll"},
      {"tournament/one/enroll"},
      {"tournament/1.0/enroll"},
      // Teams that do not exist, among them a player, who stands as a team of their own before choosing one.
      {"tournament/team/Jokers/join"},
      {"tournament/team/clubs/join"},
      {"tournament/team/" + bob.uid + "/join"},
      {"tournament/team/Hearts/join"},
      // Points that no level gives.
      {"tournament/update", {{"s", 0}}},
      {"tournament/update", {{"s", -7}}},
      {"tournament/update", {{"s", 1'000'000'000}}},
      {"tournament/update", {{"s", "7"}}, 400},
      {"tournament/update", {{"s", 7.5}}, 400},
      {"tournament/complete"},
      // Codes shaped like paths or queries.
      {"redeem", {{"c", "../WELCOME"}}},
      {"redeem", {{"c", "WELCOME/"}}},
      {"redeem", {{"c", "WELCOME?c=LUCKY7"}}},
      {"redeem", {{"c", "WELCOME#"}}},
      {"redeem", {{"c", "%2FWELCOME"}}},
      {"redeem", {{"c", std::string("LUCKY7\0", 7)}}},
      {"redeem", {{"c", std::string("\0", 1)}}},
      {"redeem", {{"c", "WELCOME"}}},
      // Another player's ids.
      {"facebook/save_player_id", {{"f", "bea"}, {"u", bob.uid}}, 403},
      // Collections made again.
      {"retentionbonus/collect", {}, 409},
      {"wheel/collect", {}, 200, "c"},
      // What only a server for testers does.
      {"wheel/reset", {}, 403},
      {"retentionbonus/resetLastCollect", {}, 403},
      {"retentionbonus/setLastCollectYesterday", {}, 403},
      {"events/get", {{"ts", "now"}}, 400},
      // Claims that are no claim's id, or that another call made.
      {"retentionbonus/collect", {{"claim", "short"}}, 400},
      {"retentionbonus/collect", {{"claim", 1234567890123456789}}, 400},
      {"retentionbonus/collect", {{"claim", std::string(129, 'c')}}, 400},
      {"gift/consume/0", {{"claim", kAnnsClaim}}, 400},
  };
  const Json before = server->Read("");
  for (const Case& forged : cases) {
    const Answer answer = ann.TryCall(forged.function, forged.arguments.is_null() ? "{}" : forged.arguments.dump());
    EXPECT_EQ(answer.status, forged.status) << forged.function << " " << forged.arguments << " " << answer.text;
    const Json body = answer.Body();
    if (answer.status == 200) {
      const Json& reply = body["r"];
      EXPECT_EQ(reply[forged.refusal], false) << forged.function << " " << forged.arguments << " " << reply;
      if (reply.contains("e")) {
        EXPECT_FALSE(reply["e"].get<std::string>().empty()) << forged.function << reply;
      }
    } else {
      EXPECT_FALSE(body["error"]["message"].get<std::string>().empty()) << forged.function;
    }
    EXPECT_EQ(server->Read(""), before) << forged.function << " " << forged.arguments;
  }
}

// Arguments and records that name somebody else reach only the caller's own state.
TEST_F(ForgeryTest, AnotherPlayersIdsReachOnlyTheCallersOwnState) {
  const Json bobs = {server->Read("users/" + bob.uid), server->Read("server/players/" + bob.uid),
                     server->Read("server/tournaments/1/players/" + bob.uid)};
  const Json theirs = {{"uid", bob.uid}, {"u", bob.uid}, {"i", bob.uid}, {"users", {bob.uid}}};
  for (const char* function : {"tournament/update", "quests/update", "gift/consume/0", "retentionbonus/collect",
                               "facebook/collect_rewarded_ads", "wheel/collect", "tournament/complete"}) {
    Json arguments = theirs;
    arguments["s"] = 3;
    arguments["u"] = "[]";
    ann.TryCall(function, arguments.dump());
  }
  // A tournament record that names Bob's team and standing, or another tournament, counts nothing: the points go to
  // Ann's own, and the record shows it again.
  ann.Rest("PATCH", "~/TournamentData", Json{{"i", 2}, {"t", "Hearts"}, {"s", 1000}}.dump());
  EXPECT_TRUE(Succeeded(ann.Call("tournament/update", {{"s", 3}})));
  EXPECT_EQ(ann.Get("~/TournamentData"), (Json{{"i", 1}, {"t", "Clubs"}, {"s", 7 + 3 + 3}}))
      << "the loop's 3, and these";
  EXPECT_EQ(server->Read("server/tournaments/2"), nullptr);

  EXPECT_EQ(Json({server->Read("users/" + bob.uid), server->Read("server/players/" + bob.uid),
                  server->Read("server/tournaments/1/players/" + bob.uid)}),
            bobs);
}

// The records that the game shows a player's gifts, tournament and bought offers in are theirs to write, and what they
// write there gives nothing: the server goes by its own.
TEST_F(ForgeryTest, ForgedRecordsCountForNothing) {
  // A gift of a million coins, written beside the one that the code gave, cannot be claimed; nor can the real one be
  // claimed twice by writing it back.
  const Json welcome = ann.Get("~/GiftData/g/0");
  const Json forged = {{"r", "coins"}, {"q", 1'000'000}, {"s", ""}, {"m", ""}, {"t", 0}};
  ann.Rest("PUT", "~/GiftData/g", Json::array({forged, forged}).dump());
  EXPECT_EQ(ann.Call("gift/consume/0")["r"], welcome);
  EXPECT_EQ(ann.Get("~/GiftData/g"), nullptr) << "the record shows the server's list again";
  ann.Rest("PUT", "~/GiftData/g", Json::array({welcome, forged}).dump());
  for (const char* index : {"gift/consume/0", "gift/consume/1"}) {
    EXPECT_EQ(ann.Call(index), (Json{{"s", false}, {"e", "There is no gift to claim."}})) << index;
  }

  // Points come to the tournament that the server enrolled the player in, at most as fast as levels are played, and
  // the award of a tournament is collected from it alone. Ann, who left tournament 1 unfinished for tournament 2,
  // cannot collect 1 by naming it in her record.
  EXPECT_FALSE(Succeeded(ann.Call("tournament/update", {{"s", 3 * 31 - 7 + 1}})));
  server->SetClock(kEnd + 60);
  server->SetRemoteConfig("TournamentServiceConfig__currentTournamentID", 2);
  ann.Rest("PATCH", "~/TournamentData", Json{{"i", 0}}.dump());
  EXPECT_TRUE(Succeeded(ann.Call("tournament/2/enroll")));
  ann.Rest("PATCH", "~/TournamentData", Json{{"i", 1}, {"t", "Clubs"}, {"s", 7}}.dump());
  const Json award = ann.Call("tournament/complete");
  EXPECT_EQ(award, (Json{{"s", false}, {"e", "The tournament has not ended yet."}}));
  EXPECT_EQ(server->Read("server/tournaments/1/players/" + ann.uid + "/done"), false);

  // An offer once bought is not offered again when the record forgets it.
  const Json& offers = Seed("offers")["hot"];
  ann.Rest("PATCH", "~/PurchaseData", Json{{"/po", {offers[0]["id"]}}}.dump());
  EXPECT_EQ(ann.Call("store/offer")["o"], offers[1]);
  ann.Rest("PUT", "~/PurchaseData/po", "[]");
  EXPECT_EQ(ann.Call("store/offer")["o"], offers[1]);
}

// However a player writes their own records, each of these is collected once.
TEST_F(ForgeryTest, EachCollectionIsMadeOnce) {
  ann.Rest("PUT", "~/PlayerData/c", "0");
  const std::int64_t perDay = Seed("social")["rewardedAdsPerDay"];
  const std::int64_t reward = Seed("social")["rewardedAdsReward"];

  // The allowance of videos is the server's: a record that claims more pays no more.
  for (std::int64_t video = 0; video < perDay + 3; ++video) {
    ann.Rest("PUT", "~/FacebookData/ar", "1000");
    ann.Call("facebook/collect_rewarded_ads");
  }
  EXPECT_EQ(Coins(), perDay * reward);
  EXPECT_EQ(server->Read("server/players/" + ann.uid + "/rewardedAdsLeft"), 0);

  // A gift is consumed once, also when the player's devices ask twice at once.
  const Json gift = ann.Call("gift/consume/0");
  EXPECT_TRUE(gift["s"]) << gift;
  EXPECT_EQ(gift["r"]["q"], Seed("gifts")["codes"]["WELCOME"]["q"]);
  EXPECT_EQ(ann.Call("gift/consume/0")["s"], false);

  // A finished quest pays once: claiming its slot again judges the quest dealt in its place.
  const Json quest = ann.Get("~/PlayerQuestData/ql/0");
  for (Json objective : quest["o"]) {
    objective["p"] = objective["g"];
    ann.Call("quests/update", {{"u", Json::array({objective}).dump()}});
  }
  EXPECT_EQ(ann.Call("quests/complete/0")["r"], quest["r"]);
  EXPECT_EQ(ann.Call("quests/complete/0"), (Json{{"c", false}, {"r", Json::array()}}));

  // Today's bonus and spin are gone until tomorrow. Asked again under its claim, the bonus is only told again; and
  // under Ann's claim, Bob's device collects his own.
  const Json told = ann.Call("retentionbonus/collect", {{"claim", kAnnsClaim}});
  EXPECT_EQ(told["r"], Seed("retention_bonus")["rewards"][0]);
  EXPECT_EQ(ann.TryCall("retentionbonus/collect", Json{{"claim", "ann-bonus-another-one"}}.dump()).status, 409);
  EXPECT_EQ(ann.TryCall("retentionbonus/collect").status, 409);
  const Json bobsDay = server->Read("server/players/" + bob.uid + "/retentionBonus");
  EXPECT_EQ(bob.Call("retentionbonus/collect", {{"claim", kAnnsClaim}})["r"], told["r"]);
  EXPECT_NE(server->Read("server/players/" + bob.uid + "/retentionBonus"), bobsDay) << "carried out for Bob";
  EXPECT_EQ(ann.Call("wheel/collect")["c"], false);
  server->AdvanceClock(24h);
  EXPECT_EQ(ann.TryCall("retentionbonus/collect").status, 200);
  EXPECT_EQ(ann.Call("wheel/collect")["c"], true);

  // The tournament's award, once, however the record is written back.
  server->SetClock(kEnd);
  EXPECT_TRUE(Succeeded(ann.Call("tournament/complete")));
  ann.Rest("PATCH", "~/TournamentData", Json{{"i", 1}, {"t", "Clubs"}, {"s", 7}}.dump());
  const Json again = ann.Call("tournament/complete");
  EXPECT_FALSE(Succeeded(again));
  EXPECT_FALSE(again.contains("r"));
  EXPECT_EQ(Coins(), perDay * reward) << "the game pays everything else itself";
}

}  // namespace
}  // namespace Orvane::Server
