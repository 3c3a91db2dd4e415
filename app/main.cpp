#include <cstdlib>
#include <random>

#include "app/windowed_game.h"
#include "engine/core/heap.h"
#include "engine/core/log.h"

namespace Orvane::Solitaire {
namespace {

constexpr char kTitle[] = "Solitaire";

std::uint64_t FreshSeed() {
  std::random_device entropy;
  return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

void Play() {
  const std::filesystem::path dataFolder = UserDataFolder("Orvane", kTitle);
  Log::AlsoWriteTo(dataFolder / "solitaire.log");

  WindowedGame game({.dataFolder = dataFolder, .world = {.seed = FreshSeed(), .unixStartMilliseconds = std::nullopt}},
                    kTitle);
  game.Run();
}

}  // namespace
}  // namespace Orvane::Solitaire

int main() {
  Orvane::Heap::SetUp();
  try {
    Orvane::Solitaire::Play();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Orvane::Log::Error(error.what());
    Orvane::ShowErrorBox("Solitaire cannot run", error.what());
    return EXIT_FAILURE;
  }
}
