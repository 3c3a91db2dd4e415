/*
 * Runs the level survey from the command line and turns the verdict into an exit code. Each chosen
 * level is measured, printed as a table row and held against its band. A full run then also
 * simulates players going through all levels with the starting coins. Complaints, logged errors
 * and too small a share of finishers fail the run, and exceptions are printed and fail it too.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/application/window.h"
#include "engine/content/content_library.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/shell/player/player_data.h"
#include "tools/level_bot/survey.h"

namespace Orvane::LevelBot {
namespace {

// A short run can be unlucky, so no level is found wanting on fewer games than this.
constexpr int kGamesForVerdict = 1000;
constexpr double kLeastShareWhoFinish = 0.8;

struct Options {
  int games = kGamesForVerdict;
  std::uint64_t seed = 1;
  std::string only;
};

LevelFigures Measure(const Survey& survey, const ListedLevel& level, const Options& options) {
  // Gives each pair of seed and level its own sequence: with 50 levels, seed 1 uses 51 to 100 and
  // seed 2 uses 101 to 150. It counts all levels, so a level measured with --only repeats its
  // games from the full run.
  const std::uint64_t seed = options.seed * survey.Levels().size() + level.number;
  const LevelFigures figures = survey.Measure(level, options.games, seed);
  if (figures.Complaint().empty() || options.games >= kGamesForVerdict) return figures;
  // Starts over with the same seed, and these figures replace those of the short run.
  return survey.Measure(level, kGamesForVerdict, seed);
}

bool Run(const Survey& survey, const Options& options) {
  bool holds = true;
  // An error logged while this listener lives fails the run, even if each level is within its
  // band.
  const Log::Listener errors([&](Log::Level level, std::string_view) {
    holds = holds && level != Log::Level::Error;
    return false;
  });

  fmt::print("{:48}{:>6}{:>7}{:>7}{:>7}\n", "level", "won", "stars", "coins", "fee");
  std::vector<LevelFigures> all;
  for (const ListedLevel& level : survey.Levels()) {
    // An empty filter is found in any id, so by default no level is skipped.
    if (level.id.find(options.only) == std::string::npos) continue;
    // The reference holds only until the next emplace_back, which may move the figures.
    const LevelFigures& figures = all.emplace_back(Measure(survey, level, options));
    const std::string complaint = figures.Complaint();
    // The widths match the heading: 2, a space and 45 make 48, and 5 with the percent sign makes
    // 6.
    fmt::print("{:2} {:45}{:5.0f}%{:7.2f}{:7.0f}{:7}  {}\n", level.number, level.id, figures.WinRate() * 100,
               figures.MeanStars(), figures.MeanCoins(), level.fee, complaint);
    holds = holds && complaint.empty();
  }
  if (all.empty()) throw std::runtime_error("there is no such level");
  // The share of finishers makes sense only over the whole sequence of levels.
  if (!options.only.empty()) return holds;

  Random random(options.seed);
  const double share = ShareWhoFinish(all, Solitaire::PlayerData::kStartingCoins, random);
  fmt::print("{:.0f}% of players get to the end without running out of coins; {:.0f}% must.\n", share * 100,
             kLeastShareWhoFinish * 100);
  return holds && share >= kLeastShareWhoFinish;
}

}  // namespace
}  // namespace Orvane::LevelBot

int main(int argc, char** argv) try {
  using namespace Orvane;
  LevelBot::Options options;
  CLI::App program("Plays every level with no window and no purchases, and fails when one is out of its band.");
  // Zero games would make the rates divide by zero.
  program.add_option("--games", options.games, "For each level")->check(CLI::PositiveNumber);
  program.add_option("--seed", options.seed, "One seed gives one run");
  program.add_option("--only", options.only, "Only the levels whose id holds this text");
  // Returns from main by itself after a bad argument or a request for help.
  CLI11_PARSE(program, argc, argv);

  World world;
  auto& library = world.Get<ContentLibrary>();
  library.Open(ProgramFolder() / ContentLibrary::kFolderName);
  return Run(LevelBot::Survey(library, SOLITAIRE_CONTENT_FOLDER), options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "level-bot: {}\n", error.what());
  return EXIT_FAILURE;
}
