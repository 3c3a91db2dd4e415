/*
 * Checks how scores move between the score service, the server's store and the player's star
 * total. The tests seed or read the store directly and compare it with what the service answers,
 * because stars may be earned only for the part of a score that beats the stored one. Most use the
 * real server, stopped at times to make reads fail; the last puts in a gateway whose replies are
 * given by hand.
 */
#include "game/shell/scores/score_service.h"

#include <nlohmann/json.hpp>

#include "game/shell/scores/score_gateway.h"
#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire {

namespace {

struct ScoreServiceTest : ShellTest {
  // The answer is a future that fills only while the device runs. Tests that expect no answer ask
  // the service directly instead, since this waits for one.
  WorldScoreQuery ScoresOf(int world) {
    const auto answer = scores.GetScoresForWorld(world);
    device.RunUntil([&] { return answer->HasValue(); });
    return answer->Value();
  }

  IScoreService& scores = device.Get<IScoreService>();
};

TEST_F(ScoreServiceTest, RewardsAndStoresOnlyWhatImproves) {
  // Fetched once before any score is set; the loop then sees each improvement through this same
  // object.
  const WorldScoreQuery world = ScoresOf(0);
  // Pairs of stars won and total expected. One star gives 1, then three add only the difference of
  // 2, and the repeated 3 and the lower 2 leave the total at 3.
  for (const auto& [stars, earned] : {std::pair{1, 1}, {3, 3}, {3, 3}, {2, 3}}) {
    scores.SetScore(0, 1, 2, {stars});
    EXPECT_EQ(Player().StarsEarned(), earned);
    EXPECT_EQ(world.Get(1, 2)->stars, earned);
    EXPECT_EQ(Stored("scores/0/1/2/s"), earned);
  }
  // A negative level is no place for a score, so it must earn nothing.
  scores.SetScore(0, 0, -1, {3});
  EXPECT_EQ(Player().StarsEarned(), 3);
  EXPECT_EQ(scores.GetScoreForLevel(0, 1, 2)->Value().Get()->stars, 3);
}

TEST_F(ScoreServiceTest, ReadsListsWithGapsAndSkipsWhatIsNoScore) {
  // In a list the index is the level, in an object the key is. Kept are levels 0 and 2 of "0" and
  // level 40 of "9", which makes three; null, 7 and "x" are passed over.
  Store("scores/1", nlohmann::json::parse(R"({"0": [{"s": 1}, null, {"s": 2}, 7], "9": {"40": {"s": 3}}, "x": 1})"));
  const WorldScoreQuery world = ScoresOf(1);
  EXPECT_EQ(world.scores->size(), 3);
  EXPECT_EQ(world.Get(0, 2)->stars, 2);
  EXPECT_EQ(world.Get(9, 40)->stars, 3);
  EXPECT_FALSE(world.Get(0, 1));
}

TEST_F(ScoreServiceTest, AScoreThatOvertakesTheReadIsComparedWithTheStoredOne) {
  // Written straight to the store, so the star total knows nothing of these four stars and stays
  // at 0.
  Store("scores/0/0", nlohmann::json::parse(R"([{"s": 3}, {"s": 1}])"));
  // Both scores are set before anything was read. Against the stored 3 the first loses; the second
  // raises 1 to 2 and earns the single star checked at the end.
  scores.SetScore(0, 0, 0, {2});
  scores.SetScore(0, 0, 1, {2});
  EXPECT_EQ(ScoresOf(0).Get(0, 1)->stars, 2);
  EXPECT_EQ(Stored("scores/0/0/0/s"), 3);
  EXPECT_EQ(Stored("scores/0/0/1/s"), 2);
  EXPECT_EQ(Player().StarsEarned(), 1);
}

TEST_F(ScoreServiceTest, AfterAFailedReadAReplayNeitherPaysAgainNorLowersTheScore) {
  Store("scores/0/0/0/s", 3);
  {
    const Log::Listener quiet([](auto, auto) { return true; });
    server.Stop();
    const auto unanswered = scores.GetScoresForWorld(0);
    device.Run(1);
    // With the stored score unknown, the gain can't be worked out, so no star is paid until the
    // server answers.
    scores.SetScore(0, 0, 1, {2});
    device.Run(1);
    EXPECT_FALSE(unanswered->HasValue());
    EXPECT_EQ(Player().StarsEarned(), 0);
    server.Start();
  }
  scores.SetScore(0, 0, 0, {1});
  EXPECT_EQ(Stored("scores/0/0/0/s"), 3);
  EXPECT_EQ(Stored("scores/0/0/1/s"), 2);
  // Both stars come from level 1, won while offline. The replay of level 0 with 1 star stays below
  // its stored 3 and adds nothing.
  EXPECT_EQ(Player().StarsEarned(), 2);
}

TEST_F(ScoreServiceTest, TheBestScoreWonOfflineIsStoredOnceTheServerIsBack) {
  // Reading first lets the offline scores be compared with a known, empty world.
  ScoresOf(0);
  const Log::Listener quiet([](auto, auto) { return true; });
  server.Stop();
  scores.SetScore(0, 0, 0, {1});
  device.Run(1);
  scores.SetScore(0, 0, 0, {3});
  device.Run(1);
  server.Start();
  device.Run(10);
  EXPECT_EQ(Stored("scores/0/0/0/s"), 3);
  // The total rises by 1 and then by 2. Paying each score in full would give 4.
  EXPECT_EQ(Stored("PlayerData/se"), 3);
}

TEST_F(ScoreServiceTest, AnUnknownStarTotalIsCountedByTheServer) {
  Store("scores/0/0", nlohmann::json::parse(R"([{"s": 3}, {"s": 2}])"));
  // A total of -1 means unknown. The restart makes the game load it, and the count over the stored
  // levels gives 3 + 2 = 5.
  Store("PlayerData/se", -1);
  Restart();
  EXPECT_EQ(Stored("PlayerData/se"), 5);
}

TEST_F(ScoreServiceTest, WhileNobodyIsSignedInNothingIsReadAndTheNextPlayerIsAnswered) {
  device.Get<Backend::IAuthenticationService>().SignOut();
  device.Run(1);
  const auto unanswered = scores.GetScoresForWorld(0);
  device.Run(1);
  EXPECT_FALSE(unanswered->HasValue());
  // The new id must be kept before storing, because Store writes below the folder of the current
  // uid.
  uid = SignIn();
  Store("scores/0/0", nlohmann::json::parse(R"([{"s": 2}])"));
  EXPECT_EQ(ScoresOf(0).Get(0, 0)->stars, 2);
}

// Leaves every reply to the test. Each fetch appends a promise, so the index in reads is the order
// of the requests, while all star counts share one future.
struct SlowGateway : Object, IScoreGateway {
  Backend::IPromise<ScoreMap> FetchWorldScores(const Backend::IUser&, int) override { return reads.emplace_back(); }
  void SaveScore(const Backend::IUser&, const Progression&, LevelScore) override {}
  std::shared_ptr<Backend::Future<int>> GetStarsEarned() override { return stars; }

  std::vector<Backend::Promise<ScoreMap>> reads;
  std::shared_ptr<Backend::Future<int>> stars = std::make_shared<Backend::Future<int>>();
};

TEST_F(ScoreServiceTest, DropsRepliesThatWereMeantForAnEarlierUser) {
  const auto gateway = std::make_shared<SlowGateway>();
  Container container(&device.GetWorld().RootContainer());
  // The child container replaces just the gateway, and only for the score service; the rest comes
  // from the device.
  container.Bind<IScoreGateway>().FromInstance(gateway).For<IScoreService>();
  const auto slowScores = container.Create<ScoreService>();
  SwitchToNewGuest();
  slowScores->GetScoresForWorld(0);
  Player().SetStarsEarned(-1);

  SwitchToNewGuest();
  const auto answer = slowScores->GetScoresForWorld(0);
  // Late replies to the first guest: three stars on a level and a total of 40. Neither may reach
  // the second guest, whose own reply is empty.
  gateway->reads.at(0).Resolve({{{0, 0, 0}, {3}}});
  gateway->stars->SetValue(40);
  gateway->reads.at(1).Resolve({});
  EXPECT_FALSE(answer->Value().Get(0, 0));
  EXPECT_EQ(Player().StarsEarned(), 0);
}

}  // namespace

}  // namespace Orvane::Solitaire
