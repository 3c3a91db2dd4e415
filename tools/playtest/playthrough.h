// The real game with no display, stepped as fast as the machine allows. Game time stands still while a request is in
// flight, so one seed gives one run. Whatever goes wrong, a logged error too, is thrown as Failure.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "app/game.h"
#include "engine/core/log.h"
#include "tools/playtest/script_line.h"

namespace Orvane {
class OffscreenCamera;
}

namespace Orvane::Playtest {

class Playthrough;

// A script being run, and the number of the line that it is at.
struct ScriptFrame {
  std::filesystem::path file;
  int line = 0;
};

// What a command leaves running beside the game. It lasts for the whole run, also through restarts.
class Companion : public Object {
 public:
  explicit Companion(Playthrough& play) : play(play) {}

  virtual void AfterFrame() {}
  // Adds how often it has done what.
  virtual void Tally(std::map<std::string, int>&) const {}

 protected:
  Playthrough& play;
};

class Playthrough {
 public:
  // Game seconds after which a wait fails.
  static constexpr double kPatience = 60;

  Playthrough(Solitaire::GameOptions options, Vec2 screenSize, std::vector<std::string> allowedErrors = {});
  ~Playthrough();

  // False after a restart that failed.
  bool IsRunning() const { return game != nullptr; }
  World& GetWorld() { return game->GetWorld(); }
  // The game's own server, or for a second device the server of the first.
  Server::BackendServer& OwnServer();
  void ShareServer(Server::BackendServer& server) { sharedServer = &server; }
  // Apart from the game's, so that a script's choices do not change the deals.
  Random& Chance() { return chance; }

  // A leading ~ stands for the folder of the player who is signed in, and waits for there to be one; ~~ for the
  // server's own folder of that player, which the player cannot read.
  std::string DatabasePath(const std::string& path);

  // Made at the first use.
  template <std::derived_from<Companion> T>
  T& Get() {
    std::unique_ptr<Companion>& companion = companions[typeid(T)];
    if (!companion) companion = std::make_unique<T>(*this);
    return static_cast<T&>(*companion);
  }
  std::map<std::string, int> Tally() const;

  void Step(int frames = 1);
  // Steps until `obstacle` gives an empty text; its last answer is the failure's.
  void WaitFor(FunctionRef<std::string()> obstacle);
  // Waits until the path names exactly one active object.
  SceneObject& WaitForObject(const std::string& path);

  // Quits as a player would, and starts again on the same data and calendar.
  void Restart();
  // As Restart(), but from then on as a tester's game, with the debug panel on its screens. Scripts otherwise play
  // the game that players have, on a server in development mode.
  void RestartAsTestersGame() {
    options.developmentBuild = true;
    Restart();
  }
  void Quit();
  // What a game started in place of this one begins with: the same data and calendar, and the kind of game.
  Solitaire::GameOptions SuccessorOptions();
  // True while its own server is cut off.
  bool IsOffline();

  // Errors that hold the text no longer fail the run.
  void AllowError(std::string text);
  std::vector<std::string> AllowedErrors();
  // A relative name lies in the folder "shots" beside the programs' folder.
  void SaveShot(const std::filesystem::path& file);

  // The scripts being run, outermost first.
  std::vector<ScriptFrame> scripts;
  // The clips that have started to play, by name.
  std::set<std::string> clipsHeard;
  // Takes the place of World::Step(), for whoever shows or times the frames.
  Callback<> runFrame;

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

  std::map<std::type_index, std::unique_ptr<Companion>> companions;
  std::unique_ptr<Solitaire::Game> game;
  std::unique_ptr<OffscreenCamera> camera;
  Server::BackendServer* sharedServer = nullptr;
};

}  // namespace Orvane::Playtest
