/*
 * Checks the dressing of a match scene: the backdrop's size, wedges, weather, and props that are
 * drawn at random. Random choices are tested by repeating them until each option should have
 * appeared, or by a range that the result must stay in. Most components act when the world steps,
 * so a step usually stands between adding one and reading its effect.
 */
#include <set>

#include "engine/animation/animator.h"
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
    // Half of what the window shows, in world units: window pixels become layout pixels, then
    // units, then half, because the view is centred on the origin.
    const Vec2 seen = window / world.Get<Screen>().Scale() / kPixelsPerUnit / 2.f;
    // The added 0.01 keeps a backdrop that fits exactly from failing through rounding.
    const Vec3 corner(kLayoutSize / kPixelsPerUnit / 2.f + 0.01f, 0);
    const Rect backdrop{cover.TransformPoint(-corner), cover.TransformPoint(corner)};
    EXPECT_TRUE(backdrop.Contains(seen) && backdrop.Contains(-seen)) << window.x;
    // The anchor's height maps to itself, so the backdrop grows around that line and not around
    // its centre.
    EXPECT_NEAR(cover.TransformPoint({0, -6, 0}).y, -6, 1e-3) << window.x;
  }
}

TEST_F(SceneryTest, ThreeWedgesAreEachUsedOnce) {
  Add<WedgeInstantiator>("Stage", R"({"foregroundContainer": "Near", "midgroundContainer": "Middle",
      "backgroundContainer": "Far", "foregrounds": ["A", "B", "C"], "midgrounds": ["A"], "backgrounds": ["B"]})");
  world.Step();
  // Shown gives one string, which is matched letter by letter, so the order of the three wedges is
  // free but none may repeat.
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
  // Twice the effect's duration passes with just the other camera present. The start is put off
  // rather than used up, because the rain still comes once the right camera appears.
  Run(2);
  EXPECT_FALSE(At("Rain").ActiveSelf());
  Add<Camera>("Camera", R"({"cullingMask": ["Default"]})");
  Run(0.5);
  EXPECT_TRUE(At("Rain").ActiveSelf());
  EXPECT_EQ(Shown("Camera"), "Weather");
  // By now 1.1 seconds have passed since that camera appeared, more than the duration of 1. The
  // long mean interval makes another start this soon unlikely.
  Run(0.6);
  EXPECT_FALSE(At("Rain").ActiveSelf());
}

TEST_F(SceneryTest, AnyOneOfTheAnimationsIsShownAndPlayed) {
  for (const char* name : {"A", "B"}) {
    Add<Animator>(name, R"({"controller": {"triggers": ["Animate"], "states": {"Still": {}, "Animate": {}}}})");
  }
  std::set<std::string> shown;
  // With an even draw, the chance that twenty visits show just one of the two is about two in a
  // million.
  for (int visit = 0; visit < 20; ++visit) {
    auto& generator = Add<RandomAnimationGenerator>("Stage", R"({"container": "Stage", "animations": ["A", "B"]})");
    // Gives the generator a frame to put its animation on the stage before Animate is called.
    world.Step();
    generator.Animate();
    world.Step();
    shown.insert(Shown("Stage"));
    EXPECT_EQ(At("Stage").Child(0).GetComponent<Animator>()->StateName(), "Animate");
    At("Stage").Destroy();
    world.Step();
  }
  EXPECT_THAT(shown, testing::ElementsAre("A", "B"));
}

TEST_F(SceneryTest, AnAnimatorStartsWithTheGivenOptionOrAnyOfThem) {
  const auto& animator = Add<Animator>("Bird", R"({"controller": {"ints": {"Path": 0}, "states": {"Fly": {}}}})");
  // Each call adds one more component to the same bird. The newest one decides the value, as the
  // earlier ones have already had their start.
  const auto optionOf = [&](std::string_view fields) {
    Add<SetIntegerOnStart>("Bird", fields);
    world.Step();
    return animator.GetInteger("Path");
  };
  EXPECT_EQ(optionOf(R"({"animator": "Bird", "parameterName": "Path", "specific": 7})"), 7);
  std::set<int> drawn;
  // Forty even draws from three miss one of them less than once in a million runs. The set is
  // sorted, so the match also shows that 3 itself is never drawn.
  for (int draw = 0; draw < 40; ++draw) {
    drawn.insert(optionOf(R"({"animator": "Bird", "parameterName": "Path", "randomize": true, "numOfOptions": 3})"));
  }
  EXPECT_THAT(drawn, testing::ElementsAre(0, 1, 2));
}

TEST_F(SceneryTest, ARandomOrientationReplacesOnlyTheAnglesThatItIsGiven) {
  At("Rock").SetEulerAngles({10, 20, 30});
  // The x axis has bounds but is not enabled, so it keeps its 10 degrees; y is not mentioned and
  // keeps 20. For z, 55 give or take 5 is the whole range from 50 to 60.
  Add<RandomOrientation>("Rock", R"({"xAxis": {"bounds": [70, 80]}, "zAxis": {"enabled": true, "bounds": [50, 60]}})");
  const Vec3 angles = At("Rock").EulerAngles();
  EXPECT_NEAR(angles.x, 10, 0.01);
  EXPECT_NEAR(angles.y, 20, 0.01);
  EXPECT_NEAR(angles.z, 55, 5);
}

TEST_F(SceneryTest, ATorchFlickersAboutTwelveTimesASecond) {
  const auto& light = Add<Light>("Torch");
  Add<TorchEffect>("Torch");
  // Lets the flicker begin, so that the light's initial intensity is not counted as one of its
  // values.
  Run(0.1);
  std::set<float> intensities;
  // An intensity that is held over several frames enters the set once, so its size is the number
  // of changes: about 12 in 60 frames, or one every five frames.
  for (int frame = 0; frame < 60; ++frame, world.Step()) intensities.insert(light.intensity);
  EXPECT_NEAR(static_cast<double>(intensities.size()), 12, 1);
  EXPECT_THAT(intensities, testing::Each(testing::FloatNear(5.3f, 0.2f)));
}

}  // namespace
}  // namespace Orvane::Solitaire
