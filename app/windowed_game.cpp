#include "app/windowed_game.h"

#include "engine/audio/audio_system.h"

namespace Orvane::Solitaire {

WindowedGame::WindowedGame(const GameOptions& options, const std::string& title)
    : game(options), window(game.GetWorld(), title) {}

void WindowedGame::Run() {
  GetWorld().Get<AudioSystem>().OpenDevice();
  game.Start();
  window.Run();
}

}  // namespace Orvane::Solitaire
