/*
 * Checks which city a player starts at and what the match cameras show as stops, window size,
 * apertures and shakes change. StartingCity is a plain function and is tested from a table. The
 * other tests put components into the fixture's world, linked by object names in JSON fields, and
 * advance it with Step or Run before they read positions and viewports.
 */
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "game/match/cameras/camera_aperture_controller.h"
#include "game/match/cameras/city_camera_stop_controller.h"
#include "game/match/cameras/match_container.h"
#include "game/match/cameras/transform_shake.h"
#include "game/model/blockade_type.h"
#include "game/model/events/match_events.h"
#include "tests/game/widgets/widget_test.h"

namespace Orvane::Solitaire {
namespace {

using CamerasTest = WidgetTest;

TEST(StartingCityTest, FollowsThePlayersProgress) {
  WorldConfig world;
  world.cities.resize(3);
  for (City& city : world.cities) city.levels.resize(10);

  // A Progression reads world, city, level, counted from zero, and the call asks about world 1. In
  // the second row level 9 is the last of ten, so city 1 is finished and the answer is 2, although
  // city 0 was played last. In the replay row, not coming from the world selection, the last
  // played city 0 wins over the furthest city 2.
  const struct {
    const char* name;
    Progression maxPlayed, lastPlayed;
    bool fromWorldSelection;
    std::optional<int> city;
  } cases[] = {
      {"in the middle of a city", {1, 1, 4}, {1, 1, 4}, false, 1},
      {"a finished city leads on", {1, 1, 9}, {1, 0, 2}, true, 2},
      {"but not the last one", {1, 2, 9}, {1, 2, 9}, false, 2},
      {"back from a replay", {1, 2, 3}, {1, 0, 5}, false, 0},
      {"an earlier world", {2, 0, 3}, {1, 1, 5}, true, 1},
      {"never played here", {0, 1, 9}, {0, 1, 9}, true, std::nullopt},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(StartingCity(world, 1, each.maxPlayed, each.lastPlayed, each.fromWorldSelection), each.city) << each.name;
  }
}

TEST_F(CamerasTest, ATimedCameraGoesRoundItsStops) {
  SceneObject& camera = Add<Camera>("Camera").Owner();
  At("A").SetPosition({5, 0, 0});
  At("B").SetPosition({-20, 0, 0});
  auto& stops =
      Add<TimerCameraStopController>("Stops", R"({"timeBetweenStops": 3, "cameraStopTransforms": ["A", "B"]})");
  // The readings at 2.5, 5.5 and 8.5 seconds fall late in a three-second stop, when the camera has
  // settled.
  Run(2.5);
  EXPECT_NEAR(camera.Position().x, 5, 0.01);
  Run(3);
  EXPECT_NEAR(camera.Position().x, -20, 0.01);
  // At B, the last stop, the call with false does not lead round to A, so the index stays 1. The
  // timer does go round, as the next reading shows.
  stops.GoToNextCameraStop(false);
  EXPECT_EQ(stops.CurrentStopIndex(), 1);
  Run(3);
  EXPECT_NEAR(camera.Position().x, 5, 0.01);

  // Disabled at 8.5 seconds and read at 11.5: the change due in between does not happen.
  stops.SetEnabled(false);
  Run(3);
  EXPECT_EQ(stops.CurrentStopIndex(), 0);
}

TEST_F(CamerasTest, TheLetterboxFollowsTheWindow) {
  const Camera& camera = Add<Camera>("Camera");
  Add<MatchContainer>("Match", R"({"mainCamera": "Camera"})");
  world.Get<Screen>().SetSize({2000, 1000});
  world.Step();
  // The picture keeps a shape of about 16:9. In a window of 2000 by 1000 it is some 1778 wide,
  // which leaves about 0.0556 of the width on either side. In 1200 by 900 it is 675 high, three
  // quarters, which leaves 0.125 above and below.
  EXPECT_NEAR(camera.viewport.min.x, 0.055575, 1e-5);
  EXPECT_EQ(camera.viewport.Size().y, 1);
  world.Get<Screen>().SetSize({1200, 900});
  world.Step();
  EXPECT_NEAR(camera.viewport.min.y, 0.125, 1e-4);
  EXPECT_EQ(camera.viewport.Size().x, 1);
  EXPECT_NEAR(camera.WorldToScreenPoint({24, 0, 10}).x, 1200, 1) << "the table fills the width";
}

TEST_F(CamerasTest, AnApertureCropsWithoutMovingThePictureUntilTheMatchEnds) {
  const Camera& reference = Add<Camera>("Reference", R"({"orthographic": false})");
  const Camera& cropped = Add<Camera>("Cropped", R"({"orthographic": false})");
  auto& window = Add<SpriteRenderer>("Window", R"({"size": [400, 200]})");
  window.sprite = Sprite::FromBytes(R"(<svg width="4" height="2"><rect width="4" height="2"/></svg>)");
  window.Owner().SetPosition({2, 1, 20});
  Add<CameraApertureController>("Cropped", R"({"referenceCamera": "Reference", "target": "Window"})");
  world.Step();

  // The opening lies around the middle of the screen and just takes in the window, which is off the middle.
  const Vec2 screen = world.Get<Screen>().Size();
  const Rect opening{cropped.viewport.min * screen, cropped.viewport.max * screen};
  const Rect bounds = window.Bounds();
  // With empty bounds the four corners would coincide and the checks below would prove little.
  ASSERT_GT(bounds.Size().x, 0);
  // Ends as the smallest distance from a corner of the window to an edge of the opening. Below one
  // pixel, the opening is no larger than it needs to be; the Contains check makes sure that it is
  // not too small.
  float slack = screen.x;
  for (const Vec2 corner :
       {bounds.min, bounds.max, Vec2(bounds.min.x, bounds.max.y), Vec2(bounds.max.x, bounds.min.y)}) {
    const Vec2 point(cropped.WorldToScreenPoint({corner, 20}));
    // Both cameras must put the same point on the same pixel, otherwise the crop has shifted or
    // scaled the picture.
    EXPECT_LT(glm::distance(point, Vec2(reference.WorldToScreenPoint({corner, 20}))), 1);
    EXPECT_TRUE(opening.Contains(point)) << point.x << ", " << point.y;
    slack = std::min(
        {slack, point.x - opening.min.x, opening.max.x - point.x, point.y - opening.min.y, opening.max.y - point.y});
  }
  EXPECT_LT(slack, 1);
  // Edges that add up to 1, such as 0.3 and 0.7, lie evenly around the middle.
  EXPECT_NEAR(cropped.viewport.min.x + cropped.viewport.max.x, 1, 1e-4);
  EXPECT_LT(cropped.viewport.Size().x, 0.5f);

  Get<Backend::IEventService>().Raise(MatchEndEvent());
  world.Step();
  EXPECT_EQ(cropped.viewport, reference.viewport);
}

TEST_F(CamerasTest, AShakeHoldsTheQueueAndLeavesNoTraceEvenWhenCutShort) {
  const auto held = [&] { return Get<Backend::IBlockade>().IsBlocked(BlockadeType::MatchAction); };
  const Vec3 home{1, 2, -20};
  At("Camera").SetLocalPosition(home);
  auto& shake = Add<TransformShake>("Shake", R"({"cameraTransform": "Camera", "duration": 0.3, "magnitude": 1})");
  world.Step();

  // The uncut round goes first, because the other one leaves the shake switched off.
  for (const bool cutShort : {false, true}) {
    shake.RaiseShakeEvent();
    // Raised twice on purpose: the second shake must not leave a hold on the queue, or an offset,
    // that the end of the shake fails to undo.
    shake.RaiseShakeEvent();
    Run(0.2);
    EXPECT_TRUE(held());
    EXPECT_NE(At("Camera").LocalPosition(), home);
    // Uncut, the shake has run 0.4 of its 0.3 seconds by now. Cut short, no frame follows, so the
    // release and the return home have to happen within SetActive.
    cutShort ? At("Shake").SetActive(false) : Run(0.2);
    EXPECT_FALSE(held());
    EXPECT_EQ(At("Camera").LocalPosition(), home);
  }
}

}  // namespace
}  // namespace Orvane::Solitaire
