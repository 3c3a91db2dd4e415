// Leaves proof of what the game has saved, for a run that is going to be killed. It saves one number after another as
// the player's name, by the game's own way of saving, and notes each in a file: as saved once the save has returned,
// and as acknowledged once the server has answered. A save that is never answered still has to reach the server at
// the next start. It saves only while the game is signed in: before that, as after a restart, the game keeps nothing.
#pragma once

#include <filesystem>

#include "tools/playtest/playthrough.h"

namespace Orvane::Playtest {

class Receipts : public Companion {
 public:
  using Companion::Companion;

  // Throws Failure unless the player is the one of the file's receipt, if there is one, and has all that it names: the
  // last number saved, and the stars of the last acknowledged one.
  void ContinueFrom(std::filesystem::path receiptFile);

  void AfterFrame() override;

 private:
  void Note(int acknowledged, int stars);

  std::filesystem::path file;
  int number = 0;
  int saved = 0;
  bool unanswered = false;
};

}  // namespace Orvane::Playtest
