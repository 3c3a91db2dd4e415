/*
 * Lists the levels from the built worlds and measures one by playing its source file many times.
 * The constructor loads the configuration that all measurements share, and numbers the levels in
 * the order of play. Measure parses the level afresh on each call, plays it with the bot and turns
 * each win into stars and coins by the game's own reward rules.
 */
#include "tools/level_bot/survey.h"

#include <fmt/format.h>

#include "engine/content/content_library.h"
#include "engine/core/files.h"
#include "game/model/level/mod_randomizer_config.h"
#include "game/model/match/base_match_setup_data.h"
#include "game/model/windowless/windowless_game.h"
#include "game/shell/config/game_features.h"
#include "game/shell/config/level_reward_config.h"
#include "game/shell/config/ui_config.h"
#include "game/shell/config/world_config.h"
#include "tools/content_build/source/yaml.h"
#include "tools/level_bot/level_player.h"

namespace Orvane::LevelBot {

using namespace Solitaire;

Survey::Survey(ContentLibrary& library, std::filesystem::path contentFolder)
    : contentFolder(std::move(contentFolder)),
      setupData(library.Load<BaseMatchSetupData>("config/match")),
      randomizer(library.Load<ModRandomizerConfig>("config/mod_randomizer")),
      features(library.Load<GameFeatures>("config/game_features")),
      rewards(library.Load<LevelRewardConfig>("config/level_reward")),
      milestones(library.Load<UIConfig>("config/ui")) {
  for (const auto& world : library.Load<GlobalWorldConfig>("worlds/all")->worlds) {
    for (int city = 0; city < std::ssize(world->cities); ++city) {
      const std::vector<Level>& ofCity = world->cities[city].levels;
      for (int level = 0; level < std::ssize(ofCity); ++level) {
        // The size before the push gives the number, so counting runs on across cities and worlds:
        // after a first city of 10 levels, the next city starts at 11. The asset's GUID serves as
        // the id, from which Measure forms the file name.
        levels.push_back(
            {static_cast<int>(levels.size()) + 1, world->EntryFee(city, level), ofCity[level].levelAsset.GUID()});
      }
    }
  }
}

LevelFigures Survey::Measure(const ListedLevel& listed, int games, std::uint64_t seed) const {
  const std::string file = listed.id + std::string(ContentBuild::kLevelSuffix);
  const std::optional<std::string> text = ReadFile(contentFolder / file);
  if (!text) throw std::runtime_error(file + " cannot be read");
  ContentBuild::Faults faults;
  auto level = ReadLevel(ParseYaml(*text, file, faults), faults);
  // Must come before level is used, since the result of reading counts only without faults. All
  // faults go into one message.
  if (!faults.Empty()) throw std::runtime_error(fmt::format("{}", fmt::join(faults.Lines(), "\n")));
  // The deck type is taken from the game's features and overrides whatever the level was read
  // with.
  level->setup.deckType = features->deckType;

  LevelFigures figures{.number = listed.number, .fee = listed.fee, .games = games};
  // One game object serves all rounds, seeded once, so that the rounds differ from each other
  // while the same seed repeats the whole series.
  WindowlessGame game(seed, setupData, randomizer);
  for (int played = 0; played < games; ++played) {
    const Outcome outcome = Play(game, *level);
    // A loss leaves no entry; it shows only in figures.games.
    if (!outcome.won) continue;
    // The bot's longest streak is first converted to a streak level, which is what the rewards are
    // computed from.
    const LevelWin win{listed.fee, milestones->GetStreakLevel(outcome.maxStreak), outcome.stockLeft,
                       outcome.secondsLeft};
    figures.wins.push_back({win.Stars(), rewards->WinningsFor(win).Total()});
  }
  return figures;
}

}  // namespace Orvane::LevelBot
