/*
 * Checks that visits go through the intro animations in turn, and that the intro controls the top
 * bar and can be skipped. The place in the turn is kept on the device and survives a restart. A
 * manual asset service records what is requested, so no animation has to load.
 */
#include "game/match/flow/intro_animation_controller.h"
#include "game/match/loading/sequential_animation_generator.h"
#include "game/shell/player/local_persistent_data.h"
#include "game/shell/player/player_canvas_camera.h"
#include "tests/backend_support/scene_fixture.h"
#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire {
namespace {

using IntroAnimationsTest = ShellTest;

TEST_F(IntroAnimationsTest, EachVisitLoadsTheNextAnimationEvenAfterARestart) {
  // Each visit has its own container and asset service, so the first request recorded is the one
  // this visit made. The fields are read before Attach, since the generator asks for its animation
  // while being attached.
  const auto visit = [&] {
    // Fetched anew on each visit, because a restart lies between two of them.
    World& world = device.GetWorld();
    Container scene(&world.RootContainer());
    scene.BindAll<Testing::ManualAssetService>();
    const auto generator = std::make_shared<SequentialAnimationGenerator>();
    Testing::ReadFields(world, ValueOf(*generator), R"({"key": "visits", "animations": ["a", "b", "c"]})");
    Testing::ObjectAt(world, "Stage").Attach(generator, &scene);
    const std::string requested = scene.Resolve<Testing::ManualAssetService>()->requested.at(0);
    generator->Owner().Destroy();
    world.Step();
    return requested;
  };
  EXPECT_EQ(visit(), "a");
  EXPECT_EQ(visit(), "b");
  Restart();
  EXPECT_EQ(visit(), "c");
  EXPECT_EQ(visit(), "a");
}

TEST_F(IntroAnimationsTest, TheIntroHidesTheTopBarAndASkipLeadsToTheTutorial) {
  World& world = device.GetWorld();
  auto& canvas = Testing::AddComponent<PlayerCanvasCamera>(world, "Player", R"({"playerCanvas": "Player/TopBar"})");
  // Bound before the intro is added, so that the intro can find the canvas whose top bar it hides.
  world.RootContainer().Bind<PlayerCanvasCamera>().FromInstance(Handle<PlayerCanvasCamera>(&canvas));
  const SceneObject& topBar = Testing::ObjectAt(world, "Player/TopBar");

  auto& intro = Testing::AddComponent<IntroAnimationController>(world, "Intro");
  EXPECT_FALSE(topBar.ActiveSelf());
  intro.SetEnabled(false);
  EXPECT_TRUE(topBar.ActiveSelf());

  intro.SetEnabled(true);
  // Moves the player off the starting point; otherwise the final comparison with a default
  // Progression would hold even if the skip reset nothing.
  Player().SetLastPlayedLevel(1, 0, 1);
  Events().Raise(SkipIntroAnimationEvent());
  device.RunUntil([&] { return world.SceneName() == kTutorialScene; });
  EXPECT_EQ(Player().LastPlayed(), Progression());
}

}  // namespace
}  // namespace Orvane::Solitaire
