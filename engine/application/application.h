// What the game knows of the program and the device that it runs on, and what it may ask of them. A system of the
// world, also bound in the root container. Whoever hosts the world (the window, scripted play, a test) fills in the
// facts and answers the requests; with no host, the requests do nothing.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/callback.h"

namespace Orvane {

class World;

class Application : public Object {
 public:
  explicit Application(World& world);

  // The host sends the quit notice, lets the last writes finish and ends its loop.
  void Quit() { quitRequested = true; }
  bool QuitRequested() const { return quitRequested; }

  // The player's wish to close the program, as the window's close button sends it. An asker that answers true has
  // taken it, to ask the player first and call Quit() itself; when none does, the program quits.
  void RequestClose();
  void AskBeforeClosing(Callback<bool()> ask) { closeAskers.push_back(std::move(ask)); }

  // Asked by the host after the quit notice: it steps the world a little longer while any of these answers true.
  void DelayQuitWhile(Callback<bool()> busy) { quitDelays.push_back(std::move(busy)); }
  bool QuitDelayed() const;

  // Writable, and kept between runs.
  std::filesystem::path persistentDataPath;
  // The read-only files that come with the program.
  std::filesystem::path streamingAssetsPath;
  std::string version = "1.0.0";
  bool isDevelopmentBuild = false;

  // Wishes that the host follows from its next frame on.
  int targetFrameRate = 60;
  bool fullScreen = false;
  bool keepScreenAwake = false;

  // While one is held, the host steps the world as fast as it can and shows it only a few times a second: for a wait
  // behind a screen that hardly moves, as a frame costs its step alone without a picture, and much of what is waited
  // for advances a frame at a time. It lets go when it is destroyed or replaced.
  class Hurry {
   public:
    Hurry() = default;
    explicit Hurry(Application& application) : application(&application) { ++application.hurries; }
    Hurry(Hurry&& other) noexcept : application(std::exchange(other.application, {})) {}
    Hurry& operator=(Hurry&& other) noexcept {
      if (this != &other) {
        Release();
        application = std::exchange(other.application, {});
      }
      return *this;
    }
    ~Hurry() { Release(); }

   private:
    void Release() {
      if (application) --std::exchange(application, {})->hurries;
    }

    Handle<Application> application;
  };
  [[nodiscard]] Hurry HurryUp() { return Hurry(*this); }
  bool Hurried() const { return hurries > 0; }

  Callback<void(const std::string& url)> openUrl;
  Callback<void(const std::string& text)> setClipboard;
  Callback<std::string()> clipboard;

 private:
  bool quitRequested = false;
  int hurries = 0;
  std::vector<Callback<bool()>> quitDelays;
  std::vector<Callback<bool()>> closeAskers;
};

}  // namespace Orvane
