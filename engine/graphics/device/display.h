// An SDL window with its renderer, showing a world's stage. Throws std::runtime_error when it cannot be opened.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/graphics/device/rasterizer.h"

namespace Orvane {

class World;

struct Screenshot {
  // 0xRRGGBB, at a screen point.
  std::uint32_t At(int x, int y) const { return pixels.at((height - 1 - y) * width + x) & 0xFFFFFF; }
  void SavePng(const std::filesystem::path& file) const;

  int width = 0, height = 0;
  // ARGB, row by row from the top.
  std::vector<std::uint32_t> pixels;
};

class Display : public Object {
 public:
  // An offscreen display needs no desktop, and serves for screenshots alone.
  enum class Kind { Visible, Offscreen };

  Display(World& world, Kind kind, const std::string& title = {});

  SDL_Window& SdlWindow() const { return *window; }
  Vec2 PixelSize() const;

  // Shows the stage, unless it looks as it did the last time. True when it drew.
  bool Present();
  // For when the window has lost its contents.
  void Invalidate() { shown = {}; }
  Screenshot Capture();

  SpriteTextures& Sprites() { return rasterizer.Sprites(); }
  bool IsPreloading() const { return preloading; }

 private:
  class Video {
   public:
    explicit Video(Kind kind);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  int UsualSteps() const;
  void HandleSceneLoaded();

  World& world;
  // Declared before the window, which takes a while to open.
  SpriteTextures::Ahead ahead;
  Video video;
  SdlPtr<SDL_Window> window;
  SdlPtr<SDL_Renderer> renderer;
  Rasterizer rasterizer;
  DrawList shown, next;
  bool preloading = false;
  bool hasShown = false;
};

}  // namespace Orvane
