// Keeps its own count of the player's coins, from the rewards and the spending that the game announces, also across
// restarts. Of what the server grants by itself it knows only the rewarded videos, which it sees the server pay; it
// knows nothing of a change of account.
#pragma once

#include <cstdint>
#include <optional>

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
  std::int64_t AdsLeftOnServer() const;
  void TallyAdReward();
  std::string SellerOf(const std::string& sku);

  Handle<Backend::IEventService> events;
  std::int64_t balance = 0;
  // The server's allowance when a video was watched to its end, until the server pays for it; a server that refuses
  // keeps the allowance, and pays nothing.
  std::optional<std::int64_t> adsLeftBeforeReward;
  std::map<std::string, int> entries;
  // The kind of offer that sells a product, by its sku.
  std::map<std::string, std::string> sellers;
};

}  // namespace Orvane::Playtest
