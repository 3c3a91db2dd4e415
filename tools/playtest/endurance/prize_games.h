// Counts, for the tally, how often each wheel, minigame and daily bonus was asked for and what each paid, by the name
// of the game rather than of the reward's source, which some of them share.
#pragma once

#include "tools/playtest/playthrough.h"

namespace Orvane::Backend {
class IEventService;
}

namespace Orvane::Playtest {

class PrizeGames : public Companion {
 public:
  explicit PrizeGames(Playthrough& play);

  void AfterFrame() override;
  void Tally(std::map<std::string, int>& counts) const override { counts.insert(entries.begin(), entries.end()); }

 private:
  template <class Event>
  void Count(const char* game, const char** latest);

  Handle<Backend::IEventService> events;
  // The games that share a source take turns, so a prize is the last one's to open.
  const char* latestWheel = "a wheel";
  const char* latestPickem = "pick'em";
  std::map<std::string, int> entries;
};

}  // namespace Orvane::Playtest
