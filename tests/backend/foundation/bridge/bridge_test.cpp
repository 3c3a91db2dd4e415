/*
 * Runs a real World with the foundation services installed in its root container and checks what
 * holds only when they work together. The Foundation fixture installs the bindings, and Frames
 * steps the world so that time, scene changes and asset loading can proceed. The tests cover
 * resolution, the release of listeners with their behaviour, engine events across a scene change,
 * and bundle files that do or do not open.
 */
#include <gmock/gmock.h>

#include "backend/foundation/async/main_thread_dispatcher.h"
#include "backend/foundation/bridge/asset_bundle.h"
#include "backend/foundation/bridge/engine_event_notifier.h"
#include "backend/foundation/bridge/foundation_bindings.h"
#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/foundation/events/event_service_config.h"
#include "backend/foundation/mapper/type_inspector.h"
#include "backend/foundation/utility/blockade.h"
#include "backend/foundation/utility/time_source.h"
#include "backend/foundation/web/web_service.h"
#include "engine/core/container.h"
#include "engine/core/files.h"
#include "engine/scene/world.h"
#include "tests/support/expected_log.h"

namespace Orvane::Backend {
namespace {

struct BellEvent : IGameEvent {};

class Porter : public OVBehaviour {
 public:
  // Names this behaviour as the listener's owner, which ties the callback's lifetime to it.
  void Listen(Callback<> onBell) { eventService->AddListener<BellEvent>(this, std::move(onBell)); }
};
ORVANE_TYPE(Porter);

class Foundation : public testing::Test {
 protected:
  Foundation() {
    // Both installs come before CreateEager, so that the eagerly created objects find the bindings
    // in place.
    InstallFoundation(container);
    InstallService(container, CreateAsset<EventServiceConfig>());
    container.CreateEager();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step();
  }

  // Must precede `container`, which refers to the world's own root container.
  World world;
  Container& container = world.RootContainer();
};

TEST_F(Foundation, EveryBindingResolves) {
  EXPECT_TRUE(container.Resolve<IMainThreadDispatcher>());
  EXPECT_TRUE(container.Resolve<TypeInspectorFactory>());
  EXPECT_TRUE(container.Resolve<IWebService>());
  EXPECT_TRUE(container.Resolve<IBlockade>());
  // With the time scale at zero, 30 steps still add up to half a second, 1/60 each: the time
  // source does not follow scaled time.
  world.GetClock().SetTimeScale(0);
  Frames(30);
  EXPECT_FLOAT_EQ(container.Resolve<ITimeSource>()->SinceStartup(), 0.5f);
}

TEST_F(Foundation, ADestroyedBehaviourLetsGoOfItsListenersAtOnce) {
  SceneObject& object = world.CreateObject("Lodge");
  Porter& porter = object.AddComponent<Porter>(&container);
  const auto rings = std::make_shared<int>();
  porter.Listen([rings] { ++*rings; });
  container.Resolve<IEventService>()->Raise<BellEvent>();

  porter.DestroyYourself();
  // This one is added without a container, and destroying it must work all the same.
  object.AddComponent<Porter>().DestroyYourself();

  EXPECT_EQ(*rings, 1);
  // One owner left means that the callback, with its copy of the pointer, has been destroyed. No
  // frame was stepped in between, so it cannot have been put off.
  EXPECT_EQ(rings.use_count(), 1);
}

TEST_F(Foundation, TheNotifierOutlivesScenesAndFallsSilentAfterTheQuit) {
  std::string calls;
  const auto notifier = container.Resolve<IEngineEventNotifier>();
  notifier->applicationPause += [&](bool paused) { calls += paused ? "pause " : "resume "; };
  notifier->applicationQuit += [&] { calls += "quit"; };
  // Supplies a fresh template for any scene name, so the load needs no files.
  world.SetSceneSource([&](const std::string& name) { return Handle(&world.CreateTemplate(name)); });
  world.LoadScene("Next");
  Frames(1);

  world.NotifyPause(true);
  world.NotifyPause(false);
  world.NotifyQuit();
  // Sent after the quit, this must add nothing to `calls`.
  world.NotifyPause(true);

  EXPECT_EQ(calls, "pause resume quit");
}

TEST_F(Foundation, OpensABundleFileOrFailsWithItsPath) {
  const Testing::ExpectedLog log("damaged.bundle");
  const TemporaryFolder folder;
  // The zeros are added by count because a literal turned into a std::string would stop at its
  // first zero byte. The content is 4 + 18 = 22 bytes long.
  const std::string emptyZip = "PK\5\6" + std::string(18, '\0');
  SaveFile(folder.Path() / "empty.bundle", emptyZip);
  SaveFile(folder.Path() / "damaged.bundle", "not a bundle");
  const auto factory = container.Create<EngineAssetBundleFactory>();
  const auto empty = factory->LoadFromFileAsync(folder.Path() / "empty.bundle");
  const auto damaged = factory->LoadFromFileAsync(folder.Path() / "damaged.bundle");
  Frames(5);

  EXPECT_EQ(damaged->State(), OperationState::Failed);
  EXPECT_FALSE(damaged->Result()->HasValue());
  // Asserted, not just expected, because the value is dereferenced below.
  ASSERT_EQ(empty->State(), OperationState::Completed);
  bool missing = false;
  // A name that is not in the bundle yields a null asset, not silence. `missing` starts as false,
  // so true shows both that the callback ran and that it got null.
  empty->Result()->Value()->LoadAssetAsync<Asset>("map", [&](std::shared_ptr<Asset> asset) { missing = !asset; });
  Frames(1);
  EXPECT_TRUE(missing);
}

}  // namespace
}  // namespace Orvane::Backend
