// The game as a player has it: in a window, with sound. Throws, with a text for the player, when it cannot be opened.
#pragma once

#include <memory>
#include <string>

#include "app/game.h"
#include "engine/application/window.h"

namespace Orvane::Solitaire {

class WindowedGame {
 public:
  // Opens the window while the game is made and started on another thread, since the graphics driver takes as long
  // to start as all the rest.
  WindowedGame(const GameOptions& options, const std::string& title);

  World& GetWorld() { return game->GetWorld(); }
  Window& GetWindow() { return *window; }

  // Until the player quits.
  void Run();

 private:
  std::unique_ptr<Game> game;
  std::unique_ptr<Window> window;
};

}  // namespace Orvane::Solitaire
