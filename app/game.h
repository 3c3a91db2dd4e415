// One whole game: its world with the engine's systems, its content, its backend and the SDKs that speak to it. A host
// (the window, scripted play) makes one, sets up the screen, calls Start() and steps the world.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/folder_lock.h"
#include "engine/scene/world.h"

namespace Orvane::Server {
class BackendServer;
}

namespace Orvane::Solitaire {

struct GameOptions {
  // Everything that the game and its own server write goes below it.
  std::filesystem::path dataFolder;
  // Takes the place of the address in content/config/server.yaml. With neither, the game runs its own server.
  std::string serverAddress;
  WorldSettings world;
  // Makes the own server's password hashes quick and weak, for throw-away accounts.
  bool cheapPasswords = false;
  // Its own server runs in development mode, where testers may reset a player's daily prizes.
  bool developmentMode = false;
  // A tester's game: its screens have the debug panel.
  bool developmentBuild = false;
  // The folder of the content build's streaming assets beside the program, if not the player's: scripted play reads the
  // tests' own.
  std::string contentFolder;
};

class Game {
 public:
  // Throws, with a text for the player, when the content is missing or the server cannot start; AlreadyRunning when
  // another copy of the game uses the data folder.
  explicit Game(const GameOptions& options);
  ~Game();

  World& GetWorld() { return *world; }
  // Null when the game uses a server elsewhere.
  Server::BackendServer* OwnServer() { return server.get(); }

  // Starts the project's services. The first scene, asked for on construction, follows in the first frame.
  void Start();

 private:
  std::string StartOwnServer(const GameOptions& options);

  // First of all, and let go of last.
  FolderLock folderLock;
  // Declared early, so that it still answers while the world is taken down.
  std::unique_ptr<Server::BackendServer> server;
  std::unique_ptr<World> world;
};

}  // namespace Orvane::Solitaire
