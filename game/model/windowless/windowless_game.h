// Everything that the rules of a level need, without the rest of the game: for tests, benchmarks and tools. Any number
// of matches can be played on it, one after another. One seed gives one course of events.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/container.h"

namespace Orvane::Solitaire {

class BaseMatchSetupData;
class ModRandomizerConfig;

class WindowlessGame : public Container {
 public:
  // An asset that is left out has its defaults.
  explicit WindowlessGame(std::uint64_t seed = 1, std::shared_ptr<BaseMatchSetupData> setupData = nullptr,
                          std::shared_ptr<ModRandomizerConfig> randomizer = nullptr);
};

}  // namespace Orvane::Solitaire
