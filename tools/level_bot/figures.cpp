/*
 * Judges levels by the games measured on them. A level's wins are kept one by one while its losses
 * show only in the total of games, so the rates divide by that total, which must not be zero. The
 * same figures then serve as a lottery, from which simulated players draw their luck level by
 * level.
 */
#include "tools/level_bot/figures.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/random.h"

namespace Orvane::LevelBot {
namespace {

constexpr int kOpeningLevels = 5;
constexpr double kLeastOpeningWinRate = 0.85;
constexpr double kLeastWinRate = 0.25;
constexpr int kPlayers = 1000;

double Sum(const std::vector<Win>& wins, int Win::*what) {
  double sum = 0;
  for (const Win& win : wins) sum += win.*what;
  return sum;
}

bool Finishes(const std::vector<LevelFigures>& levels, std::int64_t coins, Random& random) {
  for (const LevelFigures& level : levels) {
    // With no win to draw, the loop below could end only by running out of coins, and with no fee
    // not at all.
    if (level.wins.empty()) return false;
    std::size_t game = 0;
    do {
      coins -= level.fee;
      if (coins < 0) return false;
      game = random.Next(level.games);
    } while (game >= level.wins.size());
    // An index within wins is a won game, so 250 wins in 1000 games give a chance of one in four.
    // The same index picks the payout.
    coins += level.wins[game].coins;
  }
  return true;
}

}  // namespace

double LevelFigures::MeanStars() const {
  return wins.empty() ? 0 : Sum(wins, &Win::stars) / static_cast<double>(wins.size());
}

// Lost games count as zero coins.
double LevelFigures::MeanCoins() const { return Sum(wins, &Win::coins) / games; }

std::string LevelFigures::Complaint() const {
  // Level 5 still needs 85%, level 6 only 25%.
  const double least = number <= kOpeningLevels ? kLeastOpeningWinRate : kLeastWinRate;
  if (WinRate() < least) return fmt::format("won less than {:.0f}% of the time", least * 100);
  if (std::ranges::count(wins, 3, &Win::stars) == 0) return "never gave three stars";
  return {};
}

double ShareWhoFinish(const std::vector<LevelFigures>& levels, std::int64_t startingCoins, Random& random) {
  double finished = 0;
  // A finished run adds 1 and a failed one 0. The players share one random sequence, so their luck
  // differs.
  for (int player = 0; player < kPlayers; ++player) finished += Finishes(levels, startingCoins, random);
  return finished / kPlayers;
}

}  // namespace Orvane::LevelBot
