/*
 * Covers components that follow another object by name and components that arrange their objects
 * once at the start. Each test adds them from JSON, steps the world and reads positions, angles
 * and active children. An object that is looked for may be gone or may never have existed, and
 * both cases are tried.
 */
#include "game/widgets/scene/set_up_components.h"
#include "game/widgets/scene/watchers.h"
#include "tests/game/widgets/widget_test.h"
#include "tests/support/expected_log.h"

namespace Orvane::Solitaire {

namespace {

using SceneComponentsTest = WidgetTest;

TEST_F(SceneComponentsTest, WatchersFollowAnObjectFoundByNameAndRestOnceItIsGone) {
  SceneObject& sun = At("Sun");
  Add<LerpRotation>("Dial", R"({"watchedObjectToFind": "Sun", "endPoint": [0, 10, 0], "endRotation": [0, 0, 80]})");
  Add<ParallaxPositioner>("Layers", R"({"masterObjectToFind": "Sun", "referencePoint": [0, 1, 0],
                                        "parallaxObjects": [{"transform": "Hills", "velocity": [0, 0.5, 0]}]})");
  Add<ActivateObjectsWhenCrossingPlane>("Sky", R"({"findObjectToWatch": "Sun", "point": [0, 5, 0],
                                                   "abovePointObject": "Sky/Day", "belowPointObject": "Sky/Night"})");
  // Height 5 of 10 turns the dial by half of 80 degrees, and the x of 3 has no influence on it. A
  // sun exactly on the plane does not count as above it, hence Night.
  sun.SetPosition({3, 5, 0});
  world.Step();
  EXPECT_NEAR(At("Dial").LocalEulerAngles().z, 40, 0.01);
  EXPECT_EQ(At("Hills").Position(), Vec3(0, -1, 0));
  EXPECT_EQ(Shown("Sky"), "Night");

  // Moved and destroyed before the next step, yet this last position still counts: height 25 is
  // held to the full 80 degrees.
  sun.SetPosition({0, 25, 0});
  sun.Destroy();
  Run(0.1);
  EXPECT_NEAR(At("Dial").LocalEulerAngles().z, 80, 0.01);
  EXPECT_EQ(Shown("Sky"), "Day");
}

TEST_F(SceneComponentsTest, SetUpComponentsArrangeTheirObjects) {
  const Testing::ExpectedLog error("there is no 'Nowhere'");
  At("Shelf").SetPosition({5, 0, 0});
  Add<SetParentOnStart>("Vase", R"({"findParentName": "Shelf"})");
  Add<SetParentOnStart>("Stray", R"({"findParentName": "Nowhere"})");
  for (const char* path : {"Pick/A", "Pick/B", "Pick/C"}) At(path);
  Add<ActivateRandomChild>("Pick");
  // With no child to choose from, the component has to do nothing.
  Add<ActivateRandomChild>("Childless");
  Add<PlatformFilter>("Stores/Ours", R"({"platform": ["Android", "Editor"]})");
  Add<PlatformFilter>("Stores/Theirs", R"({"platform": ["Amazon", "Apple"], "behavior": "Destroy"})");
  world.Step();
  // The vase takes on the shelf's offset instead of keeping its old place in the world.
  EXPECT_EQ(At("Shelf/Vase").Position(), Vec3(5, 0, 0));
  EXPECT_EQ(Shown("Pick").size(), 1);
  EXPECT_EQ(Shown("Stores"), "Ours");
}

}  // namespace

}  // namespace Orvane::Solitaire
