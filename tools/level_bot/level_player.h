// Has the bot play a level from its deal to its end. It also stands in for the two things that the rules leave to the
// screen: the moving track and the countdown.
#pragma once

#include "tools/content_build/levels/level_design.h"

namespace Orvane::LevelBot {

// The pace of a player who looks before each tap.
inline constexpr float kSecondsPerMove = 1.8f;

struct Outcome {
  bool won = false;
  int maxStreak = 0;
  int stockLeft = 0;
  int secondsLeft = 0;
};

// The game is a WindowlessGame.
Outcome Play(Container& game, const ContentBuild::LevelDesign& level);

}  // namespace Orvane::LevelBot
