/*
 * Parses the command line, sets up the heap and plays one windowed game until the player quits. A
 * standard exception that escapes the game is logged, shown in a box and turned into a failing
 * exit code.
 */
#include <cstdlib>
#include <random>

#include <CLI/CLI.hpp>

#include "app/windowed_game.h"
#include "engine/core/heap.h"
#include "engine/core/log.h"

namespace Orvane::Solitaire {
namespace {

constexpr char kTitle[] = "Solitaire";

// The distribution's default range is the whole of 0 to the largest 64-bit value, so it joins
// several draws when the device gives fewer bits at a time.
std::uint64_t FreshSeed() {
  std::random_device entropy;
  return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

void Play(bool development) {
  const std::filesystem::path dataFolder = UserDataFolder("Orvane", kTitle);
  Log::AlsoWriteTo(dataFolder / "solitaire.log");

  WindowedGame game({.dataFolder = dataFolder,
                     .world = {.seed = FreshSeed(), .unixStartMilliseconds = std::nullopt},
                     .developmentMode = development,
                     .developmentBuild = development},
                    kTitle);
  game.Run();
}

}  // namespace
}  // namespace Orvane::Solitaire

int main(int argc, char** argv) {
  CLI::App options("Solitaire: levels of cards to clear across worlds of cities, and the classic games.", "solitaire");
  options.set_version_flag("--version", std::string("solitaire ") + SOLITAIRE_VERSION);
  bool development = false;
  options.add_flag("--development", development,
                   "For testers: a panel of shortcuts on the screens, and daily prizes that can be had again");
  // Returns from main() here for a help or version request or a bad option, before a folder or
  // window is touched.
  CLI11_PARSE(options, argc, argv);

  Orvane::Heap::SetUp();
  try {
    Orvane::Solitaire::Play(development);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Orvane::Log::Error(error.what());
    Orvane::ShowErrorBox("Solitaire cannot run", error.what());
    return EXIT_FAILURE;
  }
}
