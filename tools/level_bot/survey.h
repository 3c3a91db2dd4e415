// Measures the game's levels. The worlds, fees and rewards are those of the built content, but each level is read from
// its own file, so that a change to one can be tried without a build.
#pragma once

#include <filesystem>
#include <memory>

#include "tools/level_bot/figures.h"

namespace Orvane {
class ContentLibrary;
}

namespace Orvane::Solitaire {
class BaseMatchSetupData;
class GameFeatures;
class LevelRewardConfig;
class ModRandomizerConfig;
class UIConfig;
}  // namespace Orvane::Solitaire

namespace Orvane::LevelBot {

struct ListedLevel {
  int number = 0;
  int fee = 0;
  std::string id;
};

class Survey {
 public:
  Survey(ContentLibrary& library, std::filesystem::path contentFolder);

  // In the order of play.
  const std::vector<ListedLevel>& Levels() const { return levels; }

  // Throws when the level's file is at fault.
  LevelFigures Measure(const ListedLevel& listed, int games, std::uint64_t seed) const;

 private:
  std::filesystem::path contentFolder;
  std::vector<ListedLevel> levels;
  std::shared_ptr<Solitaire::BaseMatchSetupData> setupData;
  std::shared_ptr<Solitaire::ModRandomizerConfig> randomizer;
  std::shared_ptr<Solitaire::GameFeatures> features;
  std::shared_ptr<Solitaire::LevelRewardConfig> rewards;
  std::shared_ptr<Solitaire::UIConfig> milestones;
};

}  // namespace Orvane::LevelBot
