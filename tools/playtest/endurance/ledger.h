// Keeps its own count of the player's coins, from the rewards and the spending that the game announces, also across
// restarts. It knows nothing of what the server grants by itself, nor of a change of account.
#pragma once

#include <cstdint>

#include "tools/playtest/playthrough.h"

namespace Orvane::Backend {
class IEventService;
}

namespace Orvane::Playtest {

class Ledger : public Companion {
 public:
  using Companion::Companion;

  // Starts from the coins that the player has now.
  void Open();
  // Empty when the device and the server both hold what the count says.
  std::string Discrepancy() const;

  void AfterFrame() override;
  void Tally(std::map<std::string, int>& counts) const override { counts.insert(entries.begin(), entries.end()); }

 private:
  std::int64_t CoinsOnDevice() const;
  void Enter(const char* kind, std::int64_t amount);

  Handle<Backend::IEventService> events;
  std::int64_t balance = 0;
  std::map<std::string, int> entries;
};

}  // namespace Orvane::Playtest
