/*
 * Drives one game frame by frame for a script and carries its state over restarts. Time moves on
 * in Step(), which WaitFor() and Restart() use as well, and which ends by throwing the first
 * logged error that was not allowed. Errors reach Hear() through the listener and wait in
 * firstError, under errorsMutex, for that moment. A restart replaces the game and the camera,
 * while the companions, the clipboard, the clips heard and the allowed errors stay.
 */
#include "tools/playtest/playthrough.h"

#include <algorithm>

#include "engine/application/application.h"
#include "engine/application/window.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/core/container.h"
#include "engine/graphics/screen.h"
#include "engine/net/http_client.h"
#include "sdk/auth.h"
#include "server/backend_server.h"
#include "tools/playtest/object_path.h"

namespace Orvane::Playtest {

// The seed is read through this->options, since the parameter has been moved from by then; that
// needs `options` declared before `chance`.
Playthrough::Playthrough(Solitaire::GameOptions options, Vec2 screenSize, std::vector<std::string> allowedErrors)
    : options(std::move(options)),
      screenSize(screenSize),
      chance(~this->options.world.seed),
      allowedErrors(std::move(allowedErrors)),
      listener([this](Log::Level level, std::string_view message) { return Hear(level, message); }) {
  // The listener is in place by now, so an error logged while the game starts is thrown by the
  // first Step().
  Launch();
}

// Defined here because the header only declares OffscreenCamera, and unique_ptr needs the whole
// type to delete it.
Playthrough::~Playthrough() = default;

Server::BackendServer& Playthrough::OwnServer() {
  if (game->OwnServer()) return *game->OwnServer();
  if (sharedServer) return *sharedServer;
  throw Failure("this needs the game's own server");
}

std::string Playthrough::DatabasePath(const std::string& path) {
  if (!path.starts_with('~')) return path;
  const auto auth = GetWorld().RootContainer().Resolve<Sdk::IAuth>();
  WaitFor([&]() -> std::string { return auth->CurrentUser() ? "" : "nobody is signed in"; });
  // For the player p7, ~~/a becomes server/players/p7/a and ~/a becomes users/p7/a. The longer
  // prefix is tested first, as both begin with ~.
  if (path.starts_with("~~")) return "server/players/" + auth->CurrentUser()->id + path.substr(2);
  return "users/" + auth->CurrentUser()->id + path.substr(1);
}

std::map<std::string, int> Playthrough::Tally() const {
  std::map<std::string, int> counts;
  for (const auto& [type, companion] : companions) companion->Tally(counts);
  return counts;
}

void Playthrough::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    if (auto* server = game->OwnServer()) server->SetClock(GetWorld().GetClock().UnixSeconds());
    runFrame ? runFrame() : GetWorld().Step();
    for (const auto& [type, companion] : companions) companion->AfterFrame();
    ThrowLoggedError();
  }
}

void Playthrough::WaitFor(FunctionRef<std::string()> obstacle) {
  const double deadline = GetWorld().GetClock().RealTime() + kPatience;
  // Asks before the first step, so a condition that already holds costs no frame.
  for (std::string problem = obstacle(); !problem.empty(); problem = obstacle()) {
    if (GetWorld().GetClock().RealTime() > deadline) throw Failure(fmt::format("after {} s, {}", kPatience, problem));
    Step();
  }
}

SceneObject& Playthrough::WaitForObject(const std::string& path) {
  SceneObject* object = nullptr;
  WaitFor([&] { return FindOne(GetWorld(), path, object); });
  return *object;
}

bool Playthrough::IsOffline() { return game->OwnServer() && !game->OwnServer()->IsRunning(); }

Solitaire::GameOptions Playthrough::SuccessorOptions() {
  Solitaire::GameOptions successor = options;
  successor.world = {GetWorld().GetRandom().NextBits(), GetWorld().GetClock().UnixMilliseconds()};
  return successor;
}

void Playthrough::Restart() {
  const bool offline = IsOffline();
  Quit();
  // Taken after quitting, so the calendar counts the time that took, and before the reset, since
  // it reads the old world.
  options = SuccessorOptions();
  camera.reset();
  // Should the next game's constructor throw, this leaves `game` null, and IsRunning() tells so.
  game.reset();
  Launch();
  if (offline) OwnServer().Stop();
  Step();
}

void Playthrough::Quit() {
  FinishQuitting(GetWorld());
  ThrowLoggedError();
}

void Playthrough::AllowError(std::string text) {
  const std::lock_guard lock(errorsMutex);
  allowedErrors.push_back(std::move(text));
}

std::vector<std::string> Playthrough::AllowedErrors() {
  const std::lock_guard lock(errorsMutex);
  return allowedErrors;
}

void Playthrough::SaveShot(const std::filesystem::path& file) {
  // One script may be running at several shapes of screen at once.
  const bool isUsualShape = screenSize.x * 9 == screenSize.y * 16;
  // 1920 x 1080 is usual, as 1920 * 9 and 1080 * 16 are both 17280, and goes straight into shots;
  // 1080 x 1920 goes into shots/1080x1920.
  const std::string shape = isUsualShape ? "" : fmt::format("{}x{}", screenSize.x, screenSize.y);
  const std::filesystem::path target = (ProgramFolder() / ".." / "shots" / shape / file).lexically_normal();
  std::filesystem::create_directories(target.parent_path());
  if (!camera) camera = std::make_unique<OffscreenCamera>(GetWorld());
  camera->SaveScreenshot(target);
  fmt::print("Saved {}\n", target.string());
}

void Playthrough::Launch() {
  game = std::make_unique<Solitaire::Game>(options);
  World& world = GetWorld();
  world.Get<Screen>().SetSize(screenSize);
  world.Get<HttpClient>().SetLockstep(true);
  world.Get<AudioSystem>().clipStarted += [this](const AudioClip& clip) { clipsHeard.insert(clip.AssetName()); };
  auto& application = world.Get<Application>();
  application.clipboard = [this] { return clipboard; };
  application.setClipboard = [this](const std::string& text) { clipboard = text; };
  game->Start();
}

bool Playthrough::Hear(Log::Level level, std::string_view message) {
  if (level != Log::Level::Error) return false;
  const std::lock_guard lock(errorsMutex);
  const bool allowed =
      std::ranges::any_of(allowedErrors, [&](const std::string& text) { return message.find(text) != message.npos; });
  // Kept for Step() to throw, because an exception on a server thread would not reach the script.
  // Later errors are dropped while one waits.
  if (!allowed && firstError.empty()) firstError = message;
  return allowed;
}

void Playthrough::ThrowLoggedError() {
  const std::lock_guard lock(errorsMutex);
  if (!firstError.empty()) throw Failure("the game logged an error: " + std::exchange(firstError, {}));
}

}  // namespace Orvane::Playtest
