// Leaves proof of what the server has acknowledged, for a run that is going to be killed. It saves one number after
// another as the player's name, by the game's own way of saving, and notes each in a file once it is answered.
#pragma once

#include <filesystem>

#include "tools/playtest/playthrough.h"

namespace Orvane::Playtest {

class Receipts : public Companion {
 public:
  using Companion::Companion;

  // Throws Failure unless the player is the one of the file's receipt, if there is one, and has all that it names.
  void ContinueFrom(std::filesystem::path receiptFile);

  void AfterFrame() override;

 private:
  std::filesystem::path file;
  int number = 0;
  bool unanswered = false;
};

}  // namespace Orvane::Playtest
