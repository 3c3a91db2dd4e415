// Feeds a target with mutations of its seeds. One seed of chance always gives the same inputs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

namespace Orvane::Fuzz {

class Target;

struct Campaign {
  std::uint64_t seed = 1;
  // It ends at whichever of these comes first.
  std::int64_t inputs = std::numeric_limits<std::int64_t>::max();
  double seconds = 300;
  // Each input is put here before it is run, so whatever ends the program leaves the culprit behind. A campaign without
  // a finding removes the file.
  std::filesystem::path findingFile;
};

struct Tally {
  std::int64_t inputs = 0;
  std::size_t outcomes = 0;
};

// Both let the target's exception through, and abort the program when an input hangs.
Tally RunCampaign(Target& target, const Campaign& campaign);
std::string RunInput(Target& target, const std::string& input);

}  // namespace Orvane::Fuzz
