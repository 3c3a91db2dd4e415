#include "engine/graphics/device/display.h"

#include <string_view>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/graphics/painter.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/stage.h"
#include "engine/graphics/text/glyph_atlas.h"
#include "engine/scene/world.h"

namespace Orvane {
namespace {

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;

bool WantsSoftware() {
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return driver && std::string_view(driver) == "software";
}

SdlPtr<SDL_Window> OpenWindow(Display::Kind kind, const std::string& title, glm::ivec2 size) {
  const bool visible = kind == Display::Kind::Visible;
  if (!visible) size = {kSmallestWidth, kSmallestHeight};
  // Asking for OpenGL now saves SDL from making the window a second time for the renderer. The software renderer
  // needs none, and would otherwise have it loaded all the same.
  const Uint32 flags = (WantsSoftware() ? 0 : SDL_WINDOW_OPENGL) |
                       (visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN);
  SDL_Window* made =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  // Without OpenGL, the software renderer draws into the window's own pixels.
  if (!made) {
    made = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            flags & ~SDL_WINDOW_OPENGL);
  }
  auto window = Own(made, "open a window");
  SDL_SetWindowMinimumSize(window.get(), kSmallestWidth, kSmallestHeight);
  return window;
}

SdlPtr<SDL_Renderer> OpenRenderer(SDL_Window& window, Display::Kind kind) {
  SDL_Renderer* made = SDL_CreateRenderer(&window, -1, kind == Display::Kind::Visible ? SDL_RENDERER_PRESENTVSYNC : 0);
  // A renderer that cannot wait for the screen's refresh still draws.
  if (!made) made = SDL_CreateRenderer(&window, -1, 0);
  return Own(made, "start drawing");
}

}  // namespace

void Screenshot::SavePng(const std::filesystem::path& file) const {
  const auto surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.data()), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_XRGB8888),
                           "wrap a screenshot");
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (IMG_SavePNG(surface.get(), file.c_str()) != 0) ThrowSdlError("save " + file.string());
}

Display::Device::Video::Video(Kind kind) {
  if (kind == Kind::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody would read the quit event that an interrupt turns into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // The software renderer draws on the window's own pixels, which then go to the screen as they are, by the rectangle.
  // SDL would rather show them through a texture of another renderer, whole, with OpenGL loaded for it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("reach the display");
}

Display::Device::Video::~Video() {
  if (active) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Device::Device(Kind kind, const std::string& title, glm::ivec2 size)
    : kind(kind), video(kind), window(OpenWindow(kind, title, size)), renderer(OpenRenderer(*window, kind)) {}

Display::Display(World& world, Kind kind, const std::string& title)
    : Display(world, kind,
              SpriteTextures::Ahead(kind == Kind::Visible && world.RequestedScene()
                                        ? Stage::SpritesIn(*world.RequestedScene(), Search::Active)
                                        : std::vector<std::shared_ptr<Sprite>>(),
                                    UsualSteps(world), world.Get<Screen>().Scale()),
              title) {}

Display::Display(World& world, Kind kind, SpriteTextures::Ahead pictures, const std::string& title)
    : Display(world, std::move(pictures), Device(kind, title, world.Get<Screen>().Size())) {}

Display::Display(World& world, SpriteTextures::Ahead pictures, Device opened)
    : world(world),
      ahead(std::move(pictures)),
      device(std::move(opened)),
      rasterizer(*device.renderer, device.kind == Kind::Visible ? SpriteTextures::Loading::Background
                                                                : SpriteTextures::Loading::Waiting) {
  world.sceneLoaded += {this, &Display::HandleSceneLoaded};
  Sprites().SetScreenScale(world.Get<Screen>().Scale());
  if (device.kind == Kind::Offscreen) return;
  Stage& stage = world.Get<Stage>();
  stage.preloadWanted +=
      {this, [this](const std::shared_ptr<Sprite>& sprite) { Sprites().Preload(sprite, UsualSteps(this->world)); }};
  stage.fetchWanted = {
      this, [this](const std::shared_ptr<Sprite>& sprite) { return Sprites().Fetch(sprite, UsualSteps(this->world)); }};
  Sprites().Preload(std::move(ahead), UsualSteps(world));
  world.sceneRequested += {this, [this](const SceneObject& scene) { PreloadShown(scene); }};
  // The first picture uploads only what it draws, and the rest follows.
  world.On(Phase::Layout, {this, [this] {
                             // Only while a large picture that has left the screen is held, half a second at the most.
                             if (Sprites().HoldsLargeThatLeft()) Sprites().DropLargeOffStage(SpritesOnStage());
                             preloading = !hasShown || Sprites().Update();
                           }});
}

std::string Display::RendererName() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(device.renderer.get(), &info);
  return info.name ? info.name : "";
}

Vec2 Display::PixelSize() const {
  glm::ivec2 size(0);
  SDL_GetRendererOutputSize(device.renderer.get(), &size.x, &size.y);
  return size;
}

bool Display::Present() {
  Sprites().SetScreenScale(world.Get<Screen>().Scale());
  world.Get<Stage>().Paint(next);
  if (Sprites().TakeArrivals()) Invalidate();
  if (next == shown) return false;
  std::optional<std::vector<Rect>> damage;
  if (!shown.batches.empty()) damage = next.Damage(shown);
  rasterizer.Draw(next, world.Get<GlyphAtlas>(), damage ? &shown : nullptr, damage);
  rasterizer.Show();
  std::swap(shown, next);
  hasShown = true;
  return true;
}

Screenshot Display::Capture() {
  Sprites().SetScreenScale(world.Get<Screen>().Scale());
  world.Get<Stage>().Paint(next);
  rasterizer.Draw(next, world.Get<GlyphAtlas>(), nullptr, std::nullopt);
  // The canvas no longer holds the list on show.
  Invalidate();
  return Shown();
}

Screenshot Display::Shown() {
  Screenshot shot;
  const std::optional<glm::ivec2> size = rasterizer.Read(shot.pixels);
  if (!size) ThrowSdlError("read the screen");
  shot.width = size->x;
  shot.height = size->y;
  return shot;
}

int Display::UsualSteps(World& world) {
  // Most pictures are drawn at their layout size.
  return Painter::ShrinkSteps(1 / world.Get<Screen>().Scale());
}

std::vector<std::shared_ptr<Sprite>> Display::SpritesOnStage() const {
  std::vector<std::shared_ptr<Sprite>> sprites = Stage::SpritesIn(world.SceneRoot(), Search::Active);
  std::ranges::move(Stage::SpritesIn(world.PersistentRoot(), Search::Active), std::back_inserter(sprites));
  return sprites;
}

// What is switched off waits for its pictures when it comes on. A picture is asked for at its own size, unless its
// rectangle is under half of that, as for a glow drawn from a larger picture: the copy of its own size would not serve
// for it, and would be held beside the copy that is drawn.
void Display::PreloadShown(const SceneObject& scene) {
  if (device.kind == Kind::Offscreen) return;
  const int usual = UsualSteps(world);
  const float screenScale = world.Get<Screen>().Scale();
  for (const auto& renderer : scene.GetComponentsInChildren<Renderer>(Search::Active)) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    renderer->ListSprites(sprites);
    const float drawn = sprites.size() == 1 ? renderer->LocalBounds().Size().x : 0;
    for (const auto& sprite : sprites) {
      if (!sprite) continue;
      const bool smaller = drawn > 0 && screenScale > 0 && drawn < sprite->size.x / 2;
      Sprites().Preload(sprite, smaller ? Painter::ShrinkSteps(sprite->size.x / (drawn * screenScale)) : usual);
    }
  }
}

void Display::HandleSceneLoaded() {
  Sprites().ChangeScene();
  // Drawing is what marks a texture as used.
  Invalidate();
  PreloadShown(world.SceneRoot());
  // A large picture of what lasts, such as a loading screen's, is not worth holding through all the scenes that never
  // show it: what shows it waits until it has loaded.
  for (const auto& sprite : Stage::SpritesIn(world.PersistentRoot(), Search::Active)) {
    if (sprite && !SpriteTextures::IsLarge(*sprite)) world.Get<Stage>().Preload(sprite);
  }
}

}  // namespace Orvane
