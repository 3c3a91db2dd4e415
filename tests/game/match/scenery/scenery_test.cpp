#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "game/match/scenery/ambient_effects.h"
#include "game/match/scenery/random_scenery.h"
#include "game/match/scenery/screen_cover.h"
#include "tests/game/widgets/widget_test.h"

namespace Orvane::Solitaire {
namespace {

using SceneryTest = WidgetTest;

TEST_F(SceneryTest, ABackdropFillsAnyWindowAndKeepsItsAnchorInPlace) {
  const SceneObject& cover = Add<ScreenCover>("Cover", R"({"anchorY": -6})").Owner();
  for (const Vec2 window : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2520, 1080), Vec2(600, 1000)}) {
    world.Get<Screen>().SetSize(window);
    world.Step();
    const Vec2 seen = window / world.Get<Screen>().Scale() / kPixelsPerUnit / 2.f;
    const Vec3 corner(kLayoutSize / kPixelsPerUnit / 2.f + 0.01f, 0);
    const Rect backdrop{cover.TransformPoint(-corner), cover.TransformPoint(corner)};
    EXPECT_TRUE(backdrop.Contains(seen) && backdrop.Contains(-seen)) << window.x;
    EXPECT_NEAR(cover.TransformPoint({0, -6, 0}).y, -6, 1e-3) << window.x;
  }
}

TEST_F(SceneryTest, ThreeWedgesAreEachUsedOnce) {
  Add<WedgeInstantiator>("Stage", R"({"foregroundContainer": "Near", "midgroundContainer": "Middle",
      "backgroundContainer": "Far", "foregrounds": ["A", "B", "C"], "midgrounds": ["A"], "backgrounds": ["B"]})");
  world.Step();
  EXPECT_THAT(Shown("Near"), testing::UnorderedElementsAre('A', 'B', 'C'));
  EXPECT_EQ(Shown("Middle"), "AAA");
  EXPECT_NEAR(At("Far").Child(2).LocalEulerAngles().y, 80, 0.01);
}

TEST_F(SceneryTest, AWorldEffectWaitsForItsCameraAndThenComesAndGoes) {
  At("Rain").SetActive(false);
  Add<Camera>("Other");
  Add<WorldEffectController>("Weather", R"({"playOnStart": true, "cameraLayer": ["Default"], "duration": 1,
      "meanInterval": 100, "onActivate": {"target": "Rain", "call": "SetActive", "with": true},
      "onDeactivate": {"target": "Rain", "call": "SetActive", "with": false}})");
  Run(2);
  EXPECT_FALSE(At("Rain").ActiveSelf());
  Add<Camera>("Camera", R"({"cullingMask": ["Default"]})");
  Run(0.5);
  EXPECT_TRUE(At("Rain").ActiveSelf());
  EXPECT_EQ(Shown("Camera"), "Weather");
  Run(0.6);
  EXPECT_FALSE(At("Rain").ActiveSelf());
}

}  // namespace
}  // namespace Orvane::Solitaire
