/*
 * Sends scene events and a flag change to one `DisplayInScene` component, and checks when its own
 * object is active and when the alternative takes its place.
 */
#include "game/shell/scenes/display_in_scene.h"

#include "game/shell/events/app_events.h"
#include "tests/backend_support/scene_fixture.h"
#include "tests/backend_support/services_test.h"

namespace Orvane::Solitaire {

namespace {

using Flags = Backend::LocalStorage<LocalPersistentData>;

class DisplayInSceneTest : public Testing::ServicesTest {
 protected:
  DisplayInSceneTest() : ServicesTest([](Container& container) { container.Bind<Flags>(); }) {}
};

TEST_F(DisplayInSceneTest, NeedsBothItsSceneAndItsFlag) {
  SignIn();
  auto& flags = device.Get<Flags>();
  device.GetWorld().RootContainer().Inject(flags.Value());
  const auto& display = Testing::AddComponent<DisplayInScene>(
      device.GetWorld(), "Offer",
      R"({"action": "Hide", "scenes": ["Level"], "flagName": "seen", "alternative": "Teaser"})");

  device.Get<Backend::IEventService>().Raise(SceneLoadedEvent("World"));
  // "World" is not among the scenes to hide in, but the flag is still unset, and that alone keeps
  // the object hidden.
  EXPECT_FALSE(display.Owner().ActiveSelf());
  flags.Value().Set("seen", true);
  flags.Save();
  // No scene event came in between: the component follows the flag's change by itself.
  EXPECT_TRUE(display.Owner().ActiveSelf());
  EXPECT_FALSE(display.alternative->ActiveSelf());
  device.Get<Backend::IEventService>().Raise(SceneLoadedEvent("Level"));
  // The flag is still set, so it is the scene that hides the object now.
  EXPECT_FALSE(display.Owner().ActiveSelf());
  EXPECT_TRUE(display.alternative->ActiveSelf());
}

}  // namespace

}  // namespace Orvane::Solitaire
