// An SDL window with its renderer, showing a world's stage. Throws std::runtime_error when it cannot be opened.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/device/rasterizer.h"

namespace Orvane {

class SceneObject;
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

  // The window with its renderer. It needs no world, so that a host can open it while it makes one.
  class Device {
   public:
    Device(Kind kind, const std::string& title, glm::ivec2 size);

   private:
    friend class Display;
    class Video {
     public:
      explicit Video(Kind kind);
      Video(Video&& other) noexcept : active(std::exchange(other.active, false)) {}
      Video& operator=(Video&&) = delete;
      ~Video();

     private:
      bool active = true;
    };

    Kind kind;
    Video video;
    SdlPtr<SDL_Window> window;
    SdlPtr<SDL_Renderer> renderer;
  };

  Display(World& world, Kind kind, const std::string& title = {});
  // Takes over a device and the decoding of the requested scene's pictures, both begun before the world was ready.
  Display(World& world, SpriteTextures::Ahead pictures, Device opened);

  SDL_Window& SdlWindow() const { return *device.window; }
  // SDL's name for the renderer: "opengl", "software", ...
  std::string RendererName() const;
  Vec2 PixelSize() const;

  // Shows the stage, unless it looks as it did the last time. True when it drew.
  bool Present();
  // For when the window has lost its contents.
  void Invalidate() { shown = {}; }
  // The stage as it is now, drawn whole.
  Screenshot Capture();
  // The picture last shown, as it was left by drawing only what changed.
  Screenshot Shown();

  SpriteTextures& Sprites() { return rasterizer.Sprites(); }
  // In the last picture drawn or captured.
  std::size_t TextureChanges() const { return rasterizer.TextureChanges(); }
  bool IsPreloading() const { return preloading; }
  // Whether the last picture was drawn on a canvas of its own rather than on the window, which can keep it.
  bool KeepsCanvas() const { return rasterizer.KeepsCanvas(); }

  // The shrink steps of most pictures on the world's screen, for what is decoded ahead of a display.
  static int UsualSteps(World& world);

 private:
  Display(World& world, Kind kind, SpriteTextures::Ahead pictures, const std::string& title);

  void PreloadShown(const SceneObject& scene);
  // Of the objects that are switched on, shown or not.
  std::vector<std::shared_ptr<Sprite>> SpritesOnStage() const;
  void HandleSceneLoaded();

  World& world;
  // Declared before the device, which takes a while to open.
  SpriteTextures::Ahead ahead;
  Device device;
  Rasterizer rasterizer;
  DrawList shown, next;
  bool preloading = false;
  bool hasShown = false;
};

}  // namespace Orvane
