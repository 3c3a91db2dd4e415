#include <cstdlib>
#include <random>

#include "app/game.h"
#include "engine/application/window.h"
#include "engine/audio/audio_system.h"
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

  Game game({.dataFolder = dataFolder, .world = {.seed = FreshSeed(), .unixStartMilliseconds = std::nullopt}});
  Window window(game.GetWorld(), kTitle);
  game.GetWorld().Get<AudioSystem>().OpenDevice();
  game.Start();
  window.Run();
}

}  // namespace
}  // namespace Orvane::Solitaire

int main() {
  try {
    Orvane::Solitaire::Play();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    Orvane::Log::Error(error.what());
    Orvane::ShowErrorBox("Solitaire cannot run", error.what());
    return EXIT_FAILURE;
  }
}
