#include "engine/application/window.h"

#include <chrono>
#include <optional>
#include <thread>

#include <SDL.h>

#include "engine/application/application.h"
#include "engine/application/input_feed.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/graphics/device/display.h"
#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace Orvane {
namespace {

using Seconds = std::chrono::duration<double>;
using Stopwatch = std::chrono::steady_clock;

// A short rest, and how long after the calendar's second the loop wakes when it rests deeply (RestPace).
constexpr int kRestingMilliseconds = 83;
constexpr int kPastTheSecondMilliseconds = 5;
// A frame that is drawn waits for the screen's refresh. Sleeping a whole frame as well would make it miss some.
constexpr double kPaceOfDrawnFrames = 0.9;
constexpr Seconds kLongestQuitDelay{5};
// While the game hurries, for so long at most: a wait that lasts longer is a wait for the network, which steps do not
// speed up.
constexpr int kHurriedFrameRate = 1000;
constexpr int kHurriedPictureRate = 15;
constexpr Seconds kLongestHurry{3};

// Takes over a text that SDL allocated.
std::string TakeText(char* text) {
  const std::unique_ptr<char, decltype(&SDL_free)> owned(text, &SDL_free);
  return text ? text : "";
}

void OpenWebPage(const std::string& url) {
  // The desktop would just as readily open a file or start a program.
  if (!url.starts_with("https://") && !url.starts_with("http://")) return Log::Warning("Not a web address: {}", url);
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Could not open {}: {}", url, SDL_GetError());
}

}  // namespace

std::filesystem::path UserDataFolder(const std::string& organisation, const std::string& program) {
  const std::string folder = TakeText(SDL_GetPrefPath(organisation.c_str(), program.c_str()));
  if (folder.empty()) ThrowSdlError("make a folder for saved data");
  return folder;
}

std::filesystem::path ProgramFolder() { return TakeText(SDL_GetBasePath()); }

void ShowErrorBox(const std::string& title, const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

Window::Window(World& world, const std::string& title)
    : Window(world, std::make_unique<Display>(world, Display::Kind::Visible, title)) {}

Window::Window(World& world, std::unique_ptr<Display> opened) : world(world), display(std::move(opened)) {
  // The close button asks the game, which may ask the player; a quit from outside, such as a signal, does not.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  world.Get<Screen>().SetSize(display->PixelSize());
  Application& application = world.Get<Application>();
  application.openUrl = {this, &OpenWebPage};
  application.setClipboard = {this, [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }};
  application.clipboard = {this, [] { return TakeText(SDL_GetClipboardText()); }};
}

Window::~Window() = default;

void Window::Run() {
  const Application& application = world.Get<Application>();
  auto last = Stopwatch::now();
  auto lastPicture = last - kLongestQuitDelay;
  std::optional<Stopwatch::time_point> hurriedSince;
  while (!application.QuitRequested()) {
    const auto start = Stopwatch::now();
    if (!application.Hurried()) {
      hurriedSince.reset();
    } else if (!hurriedSince) {
      hurriedSince = start;
    }
    const bool hurried = hurriedSince && start - *hurriedSince < kLongestHurry;
    const bool mayDraw = !hurried || Seconds(start - lastPicture).count() * kHurriedPictureRate >= 1;
    const bool drew = RunFrame(Seconds(start - std::exchange(last, start)).count(), mayDraw);
    if (drew) lastPicture = start;
    const Seconds frame(1.0 / (hurried ? kHurriedFrameRate : std::max(application.targetFrameRate, 1)));
    std::this_thread::sleep_until(start + frame * (drew ? kPaceOfDrawnFrames : 1));
    const RestPace::Wait wait = pace.NextWait();
    if (wait == RestPace::Wait::None) continue;
    if (SDL_WaitEventTimeout(nullptr, wait == RestPace::Wait::Short ? kRestingMilliseconds : UntilNextSecond())) {
      // The time slept passes first, or what the event sets moving would begin with a jump.
      last = Stopwatch::now();
      world.Step(Seconds(last - start).count(), true);
      pace.Woken();
    } else {
      pace.Rested();
    }
  }
  SDL_HideWindow(&display->SdlWindow());
  FinishQuitting(world);
}

int Window::UntilNextSecond() const {
  return static_cast<int>(1000 - world.GetClock().UnixMilliseconds() % 1000) + kPastTheSecondMilliseconds;
}

bool Window::RunFrame(double realSeconds) { return RunFrame(realSeconds, true); }

bool Window::RunFrame(double realSeconds, bool mayDraw) {
  const bool afterRest = pace.BeginFrame();
  FollowWishes();
  for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event);
  world.Get<Screen>().SetSize(display->PixelSize());
  // Even while minimised, so that saves and requests go on.
  world.Step(realSeconds, afterRest);
  const bool drew = !paused && mayDraw && display->Present();
  // A picture held back may show a change.
  pace.EndFrame(drew, !mayDraw || display->IsPreloading());
  if (drew) pictureShown();
  return drew;
}

void Window::Invalidate() { display->Invalidate(); }

Vec2 Window::ToScreenPoint(Vec2 windowPoint) const {
  glm::ivec2 size(1);
  SDL_GetWindowSize(&display->SdlWindow(), &size.x, &size.y);
  return Vec2(windowPoint.x, static_cast<float>(size.y) - windowPoint.y) / Vec2(size) * display->PixelSize();
}

void Window::SaveScreenshot(const std::filesystem::path& file) { display->Capture().SavePng(file); }

void Window::HandleEvent(const SDL_Event& event) {
  pace.EventArrived();
  Application& application = world.Get<Application>();
  if (event.type == SDL_QUIT) application.Quit();
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) application.RequestClose();
  if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
    application.fullScreen = !application.fullScreen;
  }
  // F9 sends the game to the background and back without minimising, to try what happens there, such as reminders.
  const bool debugKey = event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F9 && !event.key.repeat;
  if (debugKey) backgroundedByKey = !backgroundedByKey;
  if (event.type == SDL_RENDER_TARGETS_RESET) display->Invalidate();
  if (event.type == SDL_WINDOWEVENT) display->Invalidate();
  if (event.type == SDL_WINDOWEVENT || debugKey) {
    SetPaused(backgroundedByKey || (SDL_GetWindowFlags(&display->SdlWindow()) & SDL_WINDOW_MINIMIZED));
  }
  FeedInput(world.Get<Input>(), event, *this);
  Log::Guard("A window event", [&] { eventReceived(event); });
}

void Window::SetPaused(bool isPaused) {
  if (std::exchange(paused, isPaused) == isPaused) return;
  world.Get<AudioSystem>().SetPaused(isPaused);
  world.NotifyPause(isPaused);
}

void Window::FollowWishes() {
  const Application& application = world.Get<Application>();
  if (std::exchange(fullScreen, application.fullScreen) != application.fullScreen) {
    SDL_SetWindowFullscreen(&display->SdlWindow(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  if (const bool wantsText = world.Get<Input>().wantsText; wantsText != SDL_IsTextInputActive()) {
    wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  application.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void FinishQuitting(World& world) {
  world.NotifyQuit();
  const auto deadline = Stopwatch::now() + kLongestQuitDelay;
  while (world.Get<Application>().QuitDelayed() && Stopwatch::now() < deadline) {
    world.Step();
    std::this_thread::sleep_for(Seconds(World::kFrameSeconds));
  }
}

OffscreenCamera::OffscreenCamera(World& world) : world(world) {}
OffscreenCamera::~OffscreenCamera() = default;

void OffscreenCamera::SaveScreenshot(const std::filesystem::path& file) {
  if (!display) display = std::make_unique<Display>(world, Display::Kind::Offscreen);
  display->Capture().SavePng(file);
}

}  // namespace Orvane
