#include "tools/playtest/hand.h"

#include <chrono>
#include <thread>

#include "engine/graphics/device/display.h"
#include "engine/ui/controls/button.h"
#include "tests/engine/graphics/scene_fixture.h"

namespace Orvane::Playtest {
namespace {

class HandTest : public SceneFixture {};

// A popup that has come on takes the taps on it before it shows, so a script's tap would be lost until it does.
TEST_F(HandTest, APopupWaitingForItsPicturesIsOutOfReachUntilItShows) {
  Image& popup = AddGraphic(canvas, "Popup", R"({"size": [1920, 1080]})");
  popup.sprite = Svg(40, 40, R"(<rect width="40" height="40" fill="#0f0"/>)");
  popup.Owner().AddComponent<Button>().onClick += [] {};
  popup.Owner().SetActive(false);

  Display window(world, Display::Kind::Visible, "Test");
  popup.Owner().SetActive(true);
  ASSERT_TRUE(world.Get<Stage>().IsWithheld(popup.Owner()));
  EXPECT_EQ(AimAt(popup.Owner()).obstacle, "waits for its pictures");

  for (int frame = 0; frame < 50 && world.Get<Stage>().IsWithheld(popup.Owner()); ++frame) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    world.Step();
    window.Present();
  }
  EXPECT_EQ(AimAt(popup.Owner()).obstacle, "");
}

}  // namespace
}  // namespace Orvane::Playtest
