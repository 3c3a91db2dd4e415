// Cuts the game's own server off and restores it, at random frames. Half of the outages begin with requests that are
// carried out but never answered, which is the case that costs money.
#pragma once

#include "tools/playtest/playthrough.h"

namespace Orvane::Playtest {

class Outages : public Companion {
 public:
  using Companion::Companion;

  // Switching off ends the outage that is under way.
  void SetEnabled(bool value);

  // Whether the server is cut off or losing its replies now.
  bool Cut() const { return line != Line::Up; }

  void AfterFrame() override;
  void Tally(std::map<std::string, int>& counts) const override { counts["outages"] = count; }

 private:
  enum class Line { Up, LosingReplies, Down };

  void Switch(Line next);

  bool enabled = false;
  Line line = Line::Up;
  int framesLeft = 0;
  int count = 0;
};

}  // namespace Orvane::Playtest
