// Counts, for the tally, how far a run has reached into the meta-game: each function that the game has called on the
// server, by name, and how many of those calls left while an outage was under way; the rewards given, by what gave
// them; and how often the event hub opened. A soak that never calls a function, or calls it only while the server is
// steady, shows it here.
#pragma once

#include <map>
#include <string>

#include "tools/playtest/playthrough.h"

namespace Orvane {
class World;
struct HttpRequest;
}  // namespace Orvane

namespace Orvane::Backend {
class IEventService;
}

namespace Orvane::Playtest {

class Coverage : public Companion {
 public:
  explicit Coverage(Playthrough& play);

  void AfterFrame() override;
  void Tally(std::map<std::string, int>& counts) const override { counts.insert(entries.begin(), entries.end()); }

  // "quests/complete/2" of a request to ".../functions/solitaire/quests/complete/2", without the numbers that stand
  // for a position or an id: "quests/complete". Empty for a request that calls no function.
  static std::string FunctionOf(const std::string& url);

 private:
  void Sent(const HttpRequest& request);

  // A restart brings a new world, with its own network and events.
  World* world = nullptr;
  Handle<Backend::IEventService> events;
  std::map<std::string, int> entries;
};

}  // namespace Orvane::Playtest
