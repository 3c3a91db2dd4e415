// Keeps its own count of the player's coins, from the rewards and the spending that the game announces, also across
// restarts. Of what the server grants by itself it knows only the rewarded videos: each watched to its end is claimed,
// and the server's answer to the claim says what it paid, once however often the claim is asked. A video watched to
// its end whose claim has no answer yet is a discrepancy too, as its coins would be lost. It knows nothing of a change
// of account.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "tools/playtest/playthrough.h"

namespace Orvane::Backend {
class IEventService;
}

namespace Orvane::Solitaire {
class RewardClaims;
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
  void HearVideoClaims();
  std::string SellerOf(const std::string& sku);

  Handle<Backend::IEventService> events;
  Handle<Solitaire::RewardClaims> claims;
  std::int64_t balance = 0;
  int videosWatched = 0;
  int videosAnswered = 0;
  // The claims of videos whose answers are awaited, and those counted.
  std::set<std::string> heeded;
  std::set<std::string> counted;
  std::map<std::string, int> entries;
  // The kind of offer that sells a product, by its sku.
  std::map<std::string, std::string> sellers;
};

}  // namespace Orvane::Playtest
