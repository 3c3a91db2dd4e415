/*
 * Plays small levels written as YAML through the bot, and checks the figures that judge a level's
 * difficulty and cost. PlayOnce gives each text a new game, so no case depends on an earlier one.
 * The figures' tests play nothing: they make up results with Figures and compare values just on
 * either side of a limit.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/model/windowless/windowless_game.h"
#include "tools/content_build/source/yaml.h"
#include "tools/level_bot/figures.h"
#include "tools/level_bot/level_player.h"

namespace Orvane::LevelBot {
namespace {

Outcome PlayOnce(const std::string& text) {
  ContentBuild::Faults faults;
  Solitaire::WindowlessGame game;
  // A level that cannot be read makes value() throw, so a mistake in a test's text cannot pass for
  // a lost game.
  return Play(game, ReadLevel(ParseYaml(text, "test", faults), faults).value());
}

// The stock holds only its first card, an Ace, so the cards have to come into play as 2, 3, 4.
TEST(LevelPlayerTest, ATrackKeepsLaterCardsOutOfPlay) {
  // A row lies open as a whole, so its order does not matter. A later phase or a card further
  // along the track has to wait: with 3 and 4 first, nothing fits on the Ace and the 2 never
  // comes.
  const std::pair<const char*, bool> cases[] = {
      {"table: {row: 3, ranks: 3 4 2}", true},
      {"phases: [{row: 2, ranks: 3 2}, {ranks: 4}]", true},
      {"phases: [{row: 2, ranks: 3 4}, {ranks: 2}]", false},
      {"scrolling: {row: 3, at: [8, 0], step: [26, 0], ranks: 2 3 4}", true},
      {"scrolling: {row: 3, at: [8, 0], step: [26, 0], ranks: 3 4 2}", false},
  };
  for (const auto& [table, won] : cases) {
    EXPECT_EQ(PlayOnce(std::string("stock: {cards: 1, ranks: A}\n") + table).won, won) << table;
  }
}

TEST(LevelPlayerTest, MovesTakeTimeAndExtraTimeAddsToIt) {
  const std::string level = "stock: {cards: 1, ranks: A}\nseconds: 3\ntable:\n";
  EXPECT_FALSE(PlayOnce(level + "- {row: 3, ranks: 2 3 4}").won);

  const Outcome outcome = PlayOnce(level + "- {at: [-4, 1], with: {0: extra-time 10}}\n- {row: 3, ranks: 2 3 4}");
  EXPECT_TRUE(outcome.won);
  EXPECT_EQ(outcome.maxStreak, 3);
  // The 3 seconds of the level and the 10 of the extra-time card make 13, less three moves. The
  // cast drops the fraction.
  EXPECT_EQ(outcome.secondsLeft, static_cast<int>(13 - 3 * kSecondsPerMove));
}

// By default a win pays 200 against a fee of 100, so a player who wins can always afford the next
// level.
LevelFigures Figures(int number, int winsOf100, Win win = {3, 200}) {
  return {.number = number, .fee = 100, .games = 100, .wins = std::vector(winsOf100, win)};
}

TEST(FiguresTest, TheBandIsTighterForTheFirstFiveLevels) {
  EXPECT_EQ(Figures(5, 85).Complaint(), "");
  EXPECT_NE(Figures(5, 84).Complaint(), "");
  EXPECT_EQ(Figures(6, 25).Complaint(), "");
  EXPECT_NE(Figures(6, 24).Complaint(), "");
  EXPECT_NE(Figures(6, 100, {2, 200}).Complaint(), "");
}

TEST(FiguresTest, EveryTryCostsTheFee) {
  Random random(1);
  // 299 pays for two tries at even odds, so 1 - 0.5 * 0.5 = 0.75 finish. A third try would make it
  // 0.875, outside the tolerance.
  EXPECT_NEAR(ShareWhoFinish({Figures(1, 50)}, 299, random), 0.75, 0.05);
  EXPECT_EQ(ShareWhoFinish({Figures(1, 100), Figures(2, 100)}, 100, random), 1);
  // The win leaves 99, one short of the second level's fee.
  EXPECT_EQ(ShareWhoFinish({Figures(1, 100, {3, 99}), Figures(2, 100)}, 100, random), 0);
}

}  // namespace
}  // namespace Orvane::LevelBot
