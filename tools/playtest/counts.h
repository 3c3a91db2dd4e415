// A script's own reckoning of amounts such as the player's coins: it starts from what a counter shows, adds each
// reward and takes away each cost that the script expects, and is then held against the screen and the server. Each
// count is kept under a name for the whole run, through restarts, and goes along to a second device.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/playtest/playthrough.h"

namespace Orvane::Playtest {

// The number that a label shows, such as "+1,000" or "<sprite=0> 850": its digits, outside markup, with a minus sign
// before them. None when it shows no digits.
std::optional<std::int64_t> ShownNumber(std::string_view text);

class Counts : public Companion {
 public:
  using Companion::Companion;

  struct Entry {
    std::int64_t amount;
    std::string why;
  };

  // Starts the count again from the amount.
  void Open(const std::string& name, std::int64_t amount, std::string why);
  // Throws Failure for a count that was never opened.
  void Add(const std::string& name, std::int64_t amount, std::string why);
  std::int64_t Total(const std::string& name) const;
  // One line for each entry, and the total.
  std::string Statement(const std::string& name) const;

  void TakeOver(const Counts& other) { counts = other.counts; }

 private:
  const std::vector<Entry>& Entries(const std::string& name) const;

  std::map<std::string, std::vector<Entry>, std::less<>> counts;
};

}  // namespace Orvane::Playtest
