/*
 * Feeds events through SDL's queue into a window on the offscreen driver, to check pointer
 * coordinates and delayed quitting.
 */
#include "engine/application/window.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/application/application.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace Orvane {
namespace {

class WindowTest : public testing::Test {
 protected:
  WindowTest() {
    // Must come before the window is made, hence the optional; the override priority also beats an
    // environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    window.emplace(world, "Test");
  }

  World world;
  std::optional<Window> window;
};

TEST_F(WindowTest, AClickArrivesInScreenPixelsFromTheBottomLeft) {
  SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 20}};
  SDL_PushEvent(&click);
  window->RunFrame(World::kFrameSeconds);
  EXPECT_TRUE(world.Get<Input>().PointerWentDown());
  // SDL counts y from the top, so 20 there is 700 from the bottom of a 720-pixel screen.
  EXPECT_LT(glm::distance(world.Get<Input>().PointerPosition(), Vec2(100, 700)), 0.01f);
}

TEST_F(WindowTest, ClosingWaitsForTheLastWrites) {
  world.Get<Application>().DelayQuitWhile([this] { return world.GetClock().Frame() < 4; });
  SDL_Event close{.type = SDL_QUIT};
  SDL_PushEvent(&close);
  window->Run();
  EXPECT_EQ(world.GetClock().Frame(), 4);
}

}  // namespace
}  // namespace Orvane
