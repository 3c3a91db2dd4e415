// What many games of each level add up to, and whether that is a game worth playing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane {
class Random;
}

namespace Orvane::LevelBot {

struct Win {
  int stars = 0;
  int coins = 0;
};

struct LevelFigures {
  double WinRate() const { return static_cast<double>(wins.size()) / games; }
  // Of the games that were won.
  double MeanStars() const;
  // Of all games, to hold against the fee.
  double MeanCoins() const;
  // Empty for a level that is within its band.
  std::string Complaint() const;

  // From 1, as the player counts.
  int number = 0;
  int fee = 0;
  int games = 0;
  std::vector<Win> wins;
};

// The share of players who win the last level without ever being short of a fee. Each pays for every try, and has the
// luck of one of the measured games.
double ShareWhoFinish(const std::vector<LevelFigures>& levels, std::int64_t startingCoins, Random& random);

}  // namespace Orvane::LevelBot
