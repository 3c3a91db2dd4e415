// The game as a player has it: in a window, with sound. Throws, with a text for the player, when it cannot be opened.
#pragma once

#include <string>

#include "app/game.h"
#include "engine/application/window.h"

namespace Orvane::Solitaire {

class WindowedGame {
 public:
  WindowedGame(const GameOptions& options, const std::string& title);

  World& GetWorld() { return game.GetWorld(); }
  Window& GetWindow() { return window; }

  // Until the player quits.
  void Run();

 private:
  Game game;
  Window window;
};

}  // namespace Orvane::Solitaire
