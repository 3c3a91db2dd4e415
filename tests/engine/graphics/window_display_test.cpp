// A display in a real window, on the X server that DISPLAY names (ctest starts a virtual one for it), where a small
// change is shown by copying only its rectangles to the screen: what the screen shows after each change must be the
// picture that drawing it whole gives.
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <SDL.h>

#include "engine/graphics/device/display.h"
#include "engine/ui/graphic.h"
#include "tests/engine/graphics/scene_fixture.h"
// Last, as Xlib defines words such as Bool.
#include <SDL_syswm.h>

namespace Orvane {
namespace {

// What the X server shows in the window, ARGB from the top, read with the Xlib that SDL has loaded, which the tests
// do not link.
std::vector<std::uint32_t> OnScreen(Display& window) {
  SDL_RenderFlush(SDL_GetRenderer(&window.SdlWindow()));
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(&window.SdlWindow(), &info) || info.subsystem != SDL_SYSWM_X11) {
    ADD_FAILURE() << "the window is not an X11 one";
    return {};
  }
  void* xlib = SDL_LoadObject("libX11.so.6");
  using GetImage = XImage* (*)(::Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int);
  using Sync = int (*)(::Display*, Bool);
  using DestroyImage = int (*)(XImage*);
  const auto getImage = reinterpret_cast<GetImage>(SDL_LoadFunction(xlib, "XGetImage"));
  const auto sync = reinterpret_cast<Sync>(SDL_LoadFunction(xlib, "XSync"));
  const auto destroyImage = reinterpret_cast<DestroyImage>(SDL_LoadFunction(xlib, "XDestroyImage"));
  ::Display* server = info.info.x11.display;
  sync(server, False);
  const glm::ivec2 size(window.PixelSize());
  XImage* image = getImage(server, info.info.x11.window, 0, 0, size.x, size.y, ~0UL, ZPixmap);
  std::vector<std::uint32_t> pixels;
  if (image && image->bits_per_pixel == 32) {
    for (int y = 0; y < size.y; ++y) {
      const auto* row =
          reinterpret_cast<const std::uint32_t*>(image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line);
      pixels.insert(pixels.end(), row, row + size.x);
    }
  }
  if (image) destroyImage(image);
  SDL_UnloadObject(xlib);
  return pixels;
}

class WindowDisplayTest : public SceneFixture {
 protected:
  WindowDisplayTest() { world.Get<Screen>().SetSize({480, 270}); }
};

TEST_F(WindowDisplayTest, WhatReachesTheScreenAfterEachChangeIsTheWholePicture) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X server";
  // The offscreen displays of other tests asked SDL for its offscreen driver.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  camera.background = {0, 0, 0, 1};
  AddSprite("Backdrop", {3, 1, 0}).cover = true;
  SpriteRenderer& card = AddSprite("Card", {-6, 2, 0});
  card.color = kRed;
  Text& label = AddText("12", R"({"at": [0, -300], "size": [400, 100]})");
  label.color = kBlue;
  Image& digit = AddGraphic(canvas, "Digit", R"({"at": [-500, 150], "size": [30, 50]})");
  digit.color = kBlue;
  SceneObject& popup = AddGraphic<Blur>(canvas, "Blur", R"({"at": [300, 0], "size": [1200, 1080]})").Owner();
  Image& front = AddGraphic(popup, "Front", R"({"at": [100, 0], "size": [240, 160]})");
  front.color = kGreen.WithAlpha(0.5f);
  // The other window draws each picture whole.
  Display window(world, Display::Kind::Visible), whole(world, Display::Kind::Visible);
  ASSERT_EQ(window.RendererName(), "opengl");
  // Side by side, so that neither covers the other on the screen.
  SDL_SetWindowPosition(&window.SdlWindow(), 0, 0);
  SDL_SetWindowPosition(&whole.SdlWindow(), 600, 300);
  const auto present = [&] {
    SDL_PumpEvents();
    world.Step();
    const bool drew = window.Present();
    // The window's pictures are decoded in the background.
    for (int wait = 0; wait < 400 && (window.IsPreloading() || whole.IsPreloading()); ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      world.Step();
      window.Present();
      whole.Present();
    }
    return drew;
  };
  ASSERT_TRUE(present());
  // The first picture may have stood in for pictures still decoding.
  while (present()) {
  }

  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"a label behind the blur", [&] { label.SetText("11"); }},
      {"a digit behind the blur", [&] { digit.color = kGreen; }},
      {"in front of the blur",
       [&] {
         front.Owner().SetLocalPosition({-200, 100, 0});
       }},
      {"a card moves",
       [&] {
         card.Owner().SetLocalPosition({-4, 1, 0});
       }},
      // A large change is shown whole.
      {"the popup goes", [&] { popup.SetActive(false); }},
      {"a card moves after it",
       [&] {
         card.Owner().SetLocalPosition({-2, -1, 0});
       }},
      {"the popup comes", [&] { popup.SetActive(true); }},
      {"a label behind the blur after it", [&] { label.SetText("10"); }},
      {"a label behind the blur again", [&] { label.SetText("9"); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    ASSERT_TRUE(present());
    const std::vector<std::uint32_t> shown = OnScreen(window);
    const Screenshot drawn = whole.Capture();
    ASSERT_EQ(shown.size(), drawn.pixels.size());
    std::size_t stale = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) stale += (shown[i] & 0xFFFFFF) != (drawn.pixels[i] & 0xFFFFFF);
    EXPECT_EQ(stale, 0u);
  }
}

}  // namespace
}  // namespace Orvane
