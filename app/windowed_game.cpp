#include "app/windowed_game.h"

#include <future>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_system.h"
#include "engine/graphics/device/display.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/stage.h"

namespace Orvane::Solitaire {
namespace {

struct Started {
  std::unique_ptr<Game> game;
  // The first scene's pictures, decoding meanwhile.
  SpriteTextures::Ahead pictures;
};

Started Start(const GameOptions& options) {
  auto game = std::make_unique<Game>(options);
  World& world = game->GetWorld();
  SpriteTextures::Ahead pictures(world.RequestedScene() ? Stage::SpritesIn(*world.RequestedScene(), Search::Active)
                                                        : std::vector<std::shared_ptr<Sprite>>(),
                                 Display::UsualSteps(world), world.Get<Screen>().Scale());
  game->Start();
  return {std::move(game), std::move(pictures)};
}

}  // namespace

WindowedGame::WindowedGame(const GameOptions& options, const std::string& title) {
  auto starting = std::async(std::launch::async, Start, options);
  Display::Device device(Display::Kind::Visible, title, kUsualScreenSize);
  // On this thread, as SDL sets up one of its parts at a time; and after the window, which sound first would hold up.
  std::unique_ptr<AudioOutput> sound = AudioOutput::OpenDevice();
  Started started = starting.get();
  game = std::move(started.game);
  GetWorld().Get<AudioSystem>().SetOutput(std::move(sound));
  window = std::make_unique<Window>(
      game->GetWorld(), std::make_unique<Display>(game->GetWorld(), std::move(started.pictures), std::move(device)));
}

void WindowedGame::Run() { window->Run(); }

}  // namespace Orvane::Solitaire
