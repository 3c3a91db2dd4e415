// The prize game that a level's first win earns, when the game ends between the win and its award.
#include "backend/foundation/events/event_service.h"
#include "game/model/events/match_events.h"
#include "game/shell/config/game_features.h"
#include "game/shell/player/player_data.h"
#include "game/shell/rewards/minigame_data.h"
#include "game/ui/selection/track/owed_prize_games.h"
#include "tests/game/ui/whole_game_test.h"
#include "tools/playtest/script.h"

namespace Orvane::Solitaire {
namespace {

class LevelPrizeTest : public WholeGameTest {
 protected:
  void Run(const std::string& line) { Playtest::RunLine(play, Playtest::ScriptLine(line)); }

  // Wins the city's level, which is the player's next, and quits before the results come on, as the game owes the
  // level's prize game.
  void WinAndQuit(int city, int level, LevelPrizeGame game) {
    Get<PlayerData>().SetLastPlayedLevel(0, city, level - 1);
    Get<PlayerData>().SetLastCompletedLevel(0, city, level - 1);
    play.Restart();
    Run("wait-scene WorldSelection");
    Run("enter-level 0 " + std::to_string(city) + " " + std::to_string(level));
    Get<Backend::IEventService>().Raise(MatchEndEvent());
    EXPECT_EQ(Get<PlayerData>().MaxPlayed().level, level);
    EXPECT_EQ(Owed(game), 1);
    play.Restart();
  }

  int Owed(LevelPrizeGame game) { return Get<MinigameData>().OwedGames(game); }
};

TEST_F(LevelPrizeTest, AWheelWonBeforeTheGameEndedIsOfferedAtTheNextStartAndSpunOnce) {
  WinAndQuit(0, 5, LevelPrizeGame::LuckyWheel);
  for (const char* line :
       {"wait-scene WorldSelection", "wait Lucky/*/Spin", "tap Lucky/*/Spin", "wait Lucky/*/Collect",
        "tap Lucky/*/Collect", "wait Lucky/*/Decline", "tap Lucky/*/Decline", "wait-gone Lucky/Popup"})
    Run(line);
  EXPECT_EQ(Owed(LevelPrizeGame::LuckyWheel), 0);
  play.Restart();
  Run("wait-scene WorldSelection");
  Run("seconds 3");
  Run("wait-gone Lucky/Popup");
}

// Switched off, the wheel would close as soon as it came, at each visit; it is not made at all, and stays owed.
TEST_F(LevelPrizeTest, AnOwedWheelWaitsWhileTheWheelIsSwitchedOffAndComesAsItIsSwitchedOn) {
  Run("set-config GameFeatures__enableLuckyWheel false");
  WinAndQuit(0, 5, LevelPrizeGame::LuckyWheel);
  Run("wait-scene WorldSelection");
  const Handle<OwedPrizeGames> games =
      play.GetWorld().SceneRoot().GetComponentInChildren<OwedPrizeGames>(Search::IncludeInactive);
  ASSERT_TRUE(games);
  for (int frame = 0; frame < 300; ++frame) {
    play.Step();
    ASSERT_EQ(games->Owner().ChildCount(), 0) << "a wheel was made in frame " << frame;
  }
  EXPECT_EQ(Owed(LevelPrizeGame::LuckyWheel), 1);

  // As the remote configuration switches it on.
  Get<GameFeatures>().enableLuckyWheel = true;
  Get<GameFeatures>().Notify();
  for (const char* line : {"wait Lucky/*/Spin", "tap Lucky/*/Spin", "wait Lucky/*/Collect", "tap Lucky/*/Collect",
                           "wait Lucky/*/Decline", "tap Lucky/*/Decline", "wait-gone Lucky/Popup"})
    Run(line);
  EXPECT_EQ(Owed(LevelPrizeGame::LuckyWheel), 0);
}

TEST_F(LevelPrizeTest, PrizeCardsWonBeforeTheGameEndedAreDealtAtTheNextStartOnce) {
  WinAndQuit(1, 2, LevelPrizeGame::PrizeCards);
  for (const char* line : {"wait-scene WorldSelection", "wait Cards/Middle/Back", "tap Cards/Middle/Back",
                           "wait Cards/Middle/Claim", "tap Cards/Middle/Claim", "wait-gone Game/Overlay"})
    Run(line);
  EXPECT_EQ(Owed(LevelPrizeGame::PrizeCards), 0);
  EXPECT_TRUE(Get<MinigameData>().PrizeCards().empty());
  play.Restart();
  Run("wait-scene WorldSelection");
  Run("seconds 3");
  Run("wait-gone Cards/Middle/Back");
}

}  // namespace
}  // namespace Orvane::Solitaire
