// Commands that check what a player would hear.

#include <fmt/format.h>

#include "tools/playtest/script.h"

namespace Orvane::Playtest {
namespace {

// Waits for the clips one at a time. Each one found is erased, so a later expect-sound for it
// needs another playing; a !CLIP is checked at once, without waiting, and stays in the set.
void ExpectSound(Playthrough& play, ScriptLine& line) {
  std::set<std::string>& heard = play.clipsHeard;
  do {
    const std::string clip = line.Word();
    if (clip.starts_with('!')) {
      if (heard.contains(clip.substr(1))) throw Failure(clip.substr(1) + " has played");
      continue;
    }
    play.WaitFor([&]() -> std::string {
      return heard.erase(clip) > 0 ? "" : fmt::format("{} has not played, only: {}", clip, fmt::join(heard, " "));
    });
  } while (!line.AtEnd());
}

const CommandTable kCommands{{"expect-sound CLIP...", ExpectSound}};

}  // namespace
}  // namespace Orvane::Playtest
