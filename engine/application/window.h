// Hosts a world in a window: sizes its screen, feeds its Input, answers its Application's requests, steps it and shows
// it. The world must outlive it. Throws std::runtime_error when there is no display to open it on.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/application/rest_pace.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"

union SDL_Event;

namespace Orvane {

class Display;
class World;

// The user's own writable folder for a program, made if need be.
std::filesystem::path UserDataFolder(const std::string& organisation, const std::string& program);
// The folder that holds the running program, whatever the working directory.
std::filesystem::path ProgramFolder();

// Waits until the user has read it. Does nothing when there is no display.
void ShowErrorBox(const std::string& title, const std::string& message);

class Window : public Object {
 public:
  Window(World& world, const std::string& title);
  // In a display already made for the world.
  Window(World& world, std::unique_ptr<Display> opened);
  ~Window() override;

  // Runs frames until the window is closed or the game asks to quit, and then finishes quitting.
  void Run();
  // One turn of that loop, without the waiting: events, a step, and a picture if anything changed. True if it did.
  bool RunFrame(double realSeconds);
  // Has the next frame drawn even if nothing has changed.
  void Invalidate();

  // From the coordinates of a mouse event to a screen point.
  Vec2 ToScreenPoint(Vec2 windowPoint) const;
  void SaveScreenshot(const std::filesystem::path& file);
  Display& GetDisplay() { return *display; }

  // Every event, before the frame that follows it.
  Event<const SDL_Event&> eventReceived;
  Event<> pictureShown;

 private:
  bool RunFrame(double realSeconds, bool mayDraw);
  // In milliseconds, by the world's calendar, and a little more.
  int UntilNextSecond() const;
  void HandleEvent(const SDL_Event& event);
  void SetPaused(bool isPaused);
  void FollowWishes();

  World& world;
  std::unique_ptr<Display> display;
  bool paused = false;
  bool backgroundedByKey = false;
  bool fullScreen = false;
  RestPace pace;
};

// Sends the quit notice, then steps the world for as long as its Application delays the end, up to a few seconds.
void FinishQuitting(World& world);

// Takes pictures of a world that has no window, at the size of its Screen. The renderer is made for the first one.
class OffscreenCamera {
 public:
  explicit OffscreenCamera(World& world);
  ~OffscreenCamera();

  // As a PNG. Throws std::runtime_error.
  void SaveScreenshot(const std::filesystem::path& file);

 private:
  World& world;
  std::unique_ptr<Display> display;
};

}  // namespace Orvane
