// Plays a script, in this process unless the script kills its game. Then each game runs in a child process, and at the
// command `kill` the child tells this process where the script has got to and waits; this process ends it with
// SIGKILL, as a crash or the system would: nothing is flushed or saved, no destructor runs, and what was in flight is
// never answered. A new child then starts the game afresh on the same data folder, with its own server's files, on
// the calendar where the killed one stood, and goes on after the line that killed it. What the commands had left
// running, such as the ledger and the monkey, starts anew with it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/playtest/playthrough.h"

namespace Orvane::Playtest {

class Supervisor {
 public:
  Supervisor(Solitaire::GameOptions options, Vec2 screenSize, std::vector<std::string> allowedErrors)
      : options(std::move(options)), screenSize(screenSize), allowedErrors(std::move(allowedErrors)) {}

  // The exit status of the last game.
  int Play(const std::filesystem::path& script);

  // Only in the game of a supervised child: reports to the supervisor, which kills the process.
  [[noreturn]] static void AwaitKill(Playthrough& play);

 private:
  int PlayKillable(const std::filesystem::path& script);
  // In a child: the start, or the report of the game that was killed before it.
  int PlayFrom(const std::filesystem::path& script, const std::string& killed);

  Solitaire::GameOptions options;
  Vec2 screenSize;
  std::vector<std::string> allowedErrors;
};

}  // namespace Orvane::Playtest
