// The real game with no display, stepped as fast as the machine allows. Game time stands still while a request is in
// flight, so one seed gives one run. Whatever goes wrong, a logged error too, is thrown as Failure.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/core/log.h"
#include "tools/playtest/script_line.h"

namespace Orvane {
class OffscreenCamera;
}

namespace Orvane::Playtest {

class Playthrough {
 public:
  // Game seconds after which a wait fails.
  static constexpr double kPatience = 60;

  Playthrough(Solitaire::GameOptions options, Vec2 screenSize);
  ~Playthrough();

  // False after a restart that failed.
  bool IsRunning() const { return game != nullptr; }
  World& GetWorld() { return game->GetWorld(); }
  Server::BackendServer& OwnServer();
  // Apart from the game's, so that a script's choices do not change the deals.
  Random& Chance() { return chance; }

  void Step(int frames = 1);
  // Steps until `obstacle` gives an empty text; its last answer is the failure's.
  void WaitFor(FunctionRef<std::string()> obstacle);
  // Waits until the path names exactly one active object.
  SceneObject& WaitForObject(const std::string& path);

  // Quits as a player would, and starts again on the same data and calendar.
  void Restart();
  void Quit();

  // Errors that hold the text no longer fail the run.
  void AllowError(std::string text);
  // A relative name lies in the folder "shots" beside the programs' folder.
  void SaveShot(const std::filesystem::path& file);

  // The scripts being run, outermost first.
  std::vector<std::filesystem::path> scripts;
  // The clips that have started to play, by name.
  std::set<std::string> clipsHeard;

 private:
  void Launch();
  bool Hear(Log::Level level, std::string_view message);
  void ThrowLoggedError();

  Solitaire::GameOptions options;
  Vec2 screenSize;
  Random chance;
  std::string clipboard;

  // The server's threads log too.
  std::mutex errorsMutex;
  std::vector<std::string> allowedErrors;
  std::string firstError;
  Log::Listener listener;

  std::unique_ptr<Solitaire::Game> game;
  std::unique_ptr<OffscreenCamera> camera;
};

}  // namespace Orvane::Playtest
