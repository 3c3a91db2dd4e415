// Plays at random and never waits for anything. Most of its gestures land on something that answers, and in a level
// most are the bot's moves, so that matches get to their ends with all kinds of mischief on the way.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/playtest/playthrough.h"

namespace Orvane::Playtest {

class Monkey : public Companion {
 public:
  using Companion::Companion;

  // One gesture, and a pause that is often none.
  void Act();
  // Nothing at or below the path is pressed from now on.
  void Avoid(std::string path) { avoided.push_back(std::move(path)); }

  void Tally(std::map<std::string, int>& counts) const override { counts.insert(gestures.begin(), gestures.end()); }

 private:
  bool OneIn(int cases) { return play.Chance().Next(cases) == 0; }
  bool IsAvoided(Vec2 point) const;
  Vec2 ChoosePlace();
  std::optional<Vec2> BotsMove();
  std::optional<Vec2> SomethingThatAnswers();
  void Type();

  std::vector<std::string> avoided;
  std::map<std::string, int> gestures;
};

}  // namespace Orvane::Playtest
