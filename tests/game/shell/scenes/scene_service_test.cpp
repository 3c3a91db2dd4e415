/*
 * Drives the scene service through a running device and checks what a change of scene does to the
 * input blockade, the two loading screens and the announcement. Blocked input marks a change in
 * progress, so most tests request a scene, run the device until input is free, and then look at
 * the outcome. Scenes are created on demand from the requested name; only "Nowhere" has none.
 */
#include <nlohmann/json.hpp>

#include "engine/application/application.h"
#include "game/shell/events/app_events.h"
#include "game/shell/startup/version_check.h"
#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire {

namespace {

struct SceneServiceTest : ShellTest {
  ISceneService& scenes = device.Get<ISceneService>();
};

TEST_F(SceneServiceTest, AnnouncesTheSceneWhileItIsCoveredAndIgnoresOtherRequestsMeanwhile) {
  // A reference, so later checks see the live rate, while the next line keeps a copy of the rate
  // before any change.
  const int& frameRate = device.GetWorld().Get<Application>().targetFrameRate;
  const int usualFrameRate = frameRate;
  scenes.LoadScene("First", false);
  EXPECT_GT(frameRate, usualFrameRate);
  RunUntilInputIsFree();
  EXPECT_EQ(frameRate, usualFrameRate);

  std::vector<std::string> announced;
  Events().AddListener<SceneLoadedEvent>(this, [&](const SceneLoadedEvent& event) {
    announced.push_back(event.name);
    // At the moment of the announcement the service already reports the scene left behind, and the
    // doors still hide the new one.
    EXPECT_EQ(scenes.PreviousScene(), "First");
    EXPECT_TRUE(Screen(ILoadingScreen::kDoors).up);
  });
  scenes.LoadScene("Second", true);
  device.RunUntil([&] {
    // The condition is evaluated again and again during the change, so the rival request arrives
    // at many of its stages. One accepted request would add "Intruder" to the announced names.
    if (InputBlocked()) scenes.LoadScene("Intruder", false);
    return !InputBlocked();
  });

  EXPECT_THAT(announced, testing::ElementsAre("Second"));
  EXPECT_EQ(scenes.CurrentScene(), "Second");
  EXPECT_FALSE(Screen(ILoadingScreen::kDoors).up);
  // Only "First", loaded with false, brought up the splash. An accepted "Intruder" also asks with
  // false and would raise the count to 2.
  EXPECT_EQ(Screen(ILoadingScreen::kSplash).timesShown, 1);
}

TEST_F(SceneServiceTest, DropsAChangeAskedForWhenTheEndOfAChangeFreesTheInput) {
  Backend::IBlockade& blockade = device.Get<Backend::IBlockade>();
  // Registered before the change begins, so the request comes from inside the unblocking that ends
  // it, when the input is free but the change is still finishing.
  blockade.OnUnblockOnce(BlockadeType::Input, {this, [&] { scenes.LoadScene("Intruder", false); }});
  scenes.LoadScene("First", true);
  RunUntilInputIsFree();
  // Time for a wrongly accepted change to show itself.
  device.Run(2);
  EXPECT_EQ(scenes.CurrentScene(), "First");
  EXPECT_FALSE(InputBlocked());
  EXPECT_EQ(Screen(ILoadingScreen::kSplash).timesShown, 0);
}

TEST_F(SceneServiceTest, AsksForTheNameOnceWithFreshConfigurationAndConnectedData) {
  // The name function returns this value, so ending up in scene "0.5" proves that the
  // configuration was fetched before the name was asked for.
  server.SetRemoteConfig("AppVersionConfig__minimumVersion", "0.5");
  Player().Disconnect();
  int asked = 0;
  scenes.LoadScene(
      [&] {
        ++asked;
        return device.Get<AppVersionConfig>().minimumVersion;
      },
      false);
  // The player's data is still disconnected after two seconds, so the name must not have been
  // asked for yet.
  device.Run(2);
  EXPECT_EQ(asked, 0);

  Player().Connect();
  RunUntilInputIsFree();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(scenes.CurrentScene(), "0.5");
}

TEST_F(SceneServiceTest, StaysCoveredWhileTheNewSceneIsLoading) {
  // Declared outside the listener because the block has to outlast it; the test lifts it later.
  Backend::BlockadeToken loading;
  device.GetWorld().sceneLoaded +=
      {this, [&] { loading = device.Get<Backend::IBlockade>().Block(this, BlockadeType::Loading); }};
  const auto& announced = Heard<SceneLoadedEvent>();
  scenes.LoadScene("Slow", true);
  device.Run(2);
  // The scene is already the current one, but the Loading block holds back its announcement.
  EXPECT_EQ(scenes.CurrentScene(), "Slow");
  EXPECT_TRUE(announced.empty());

  loading.Unblock();
  RunUntilInputIsFree();
  EXPECT_EQ(announced.size(), 1);
}

TEST_F(SceneServiceTest, ChangesScenesWhileOffline) {
  const Log::Listener quiet([](auto, auto) { return true; });
  server.Stop();
  scenes.LoadScene("World", true);
  RunUntilInputIsFree();
  EXPECT_EQ(scenes.CurrentScene(), "World");
}

TEST_F(SceneServiceTest, AStepThatThrowsStillUncoversTheSceneAndFreesTheService) {
  Events().AddListener<SceneLoadedEvent>(this, [](const SceneLoadedEvent& event) {
    if (event.name == "Cursed") throw std::runtime_error("a listener's fault");
  });
  // Each entry fails at another step: naming the scene, creating it, announcing it. The key is the
  // text expected in the log, and the map sorts by it, capitals first, so "Nowhere" runs before
  // "Cursed" and the nameless one comes last.
  const std::map<std::string, std::function<std::string()>> faults = {
      {"no name today", []() -> std::string { throw std::runtime_error("no name today"); }},
      {"No scene is called", [] { return "Nowhere"; }},
      {"a listener's fault", [] { return "Cursed"; }}};
  const Testing::ExpectedLog failedOperation("LoadSceneOperation");
  for (const auto& [message, sceneName] : faults) {
    const Testing::ExpectedLog expected(message);
    scenes.LoadScene(sceneName, true);
    RunUntilInputIsFree();
    EXPECT_FALSE(Screen(ILoadingScreen::kDoors).up) << message;
  }
  // An ordinary change must still go through after three failures; a service left busy would
  // ignore it.
  scenes.LoadScene("World", true);
  RunUntilInputIsFree();
  EXPECT_EQ(scenes.CurrentScene(), "World");
}

}  // namespace

}  // namespace Orvane::Solitaire
