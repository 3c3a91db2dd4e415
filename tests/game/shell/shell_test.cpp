/*
 * Builds the shell that the fixture's device runs on and the helpers that tests use to reach it.
 * Install binds the rewards, feedback, social service, scenery and finally the shell itself, after
 * which a test's own installer may add more. Signing in then fixes the uid, below which all stored
 * paths are read and written.
 */
#include "tests/game/shell/shell_test.h"

#include <nlohmann/json.hpp>

#include "backend/services/reward/reward_service.h"
#include "game/shell/config/world_config.h"
#include "game/shell/feedback/feedback_service.h"
#include "game/shell/rewards/reward_claims.h"
#include "game/shell/rewards/reward_providers.h"
#include "game/shell/shell_bindings.h"
#include "game/shell/social/social_service.h"

namespace Orvane::Solitaire {

namespace {

// Every size makes one city with that many default levels, and the total is kept in step: {12, 8}
// gives two cities and 20 levels.
std::shared_ptr<WorldConfig> MakeWorld(const std::string& name, const std::vector<int>& citySizes) {
  auto world = CreateAsset<WorldConfig>();
  world->worldName = name;
  world->worldFee = 300;
  world->assetBundles = {"worlds/" + name};
  for (const int size : citySizes) {
    world->cities.emplace_back().levels.resize(size);
    world->totalLevelCount += size;
  }
  return world;
}

void InstallScenery(Container& container) {
  const auto worlds = CreateAsset<GlobalWorldConfig>();
  worlds->worlds = {MakeWorld("coast", {12, 8}), MakeWorld("valley", {2}), MakeWorld("peaks", {2})};
  // The third world, "peaks", is the locked one, for tests that need a world not yet open.
  worlds->worlds[2]->worldLocked = true;
  container.BindInstance(worlds);
  container.Bind<Backend::IAssetService>().To<BundleLedger>();
  container.Bind<ILoadingScreen>().WithId(ILoadingScreen::kDoors).To<InstantScreen>();
  container.Bind<ILoadingScreen>().WithId(ILoadingScreen::kSplash).To<InstantScreen>();

  World& world = *container.Resolve<World>();
  // Any name yields a fresh empty scene, so tests can invent names freely. The one exception gives
  // them a scene that fails to load.
  world.SetSceneSource([&world](const std::string& name) -> Handle<SceneObject> {
    if (name == "Nowhere") throw std::out_of_range("No scene is called Nowhere");
    return &world.CreateTemplate(name);
  });
}

// Fills the provider from JSON by field name, so its settings need no setters.
template <class Provider>
std::shared_ptr<Provider> MakeProvider(const Json& fields) {
  auto provider = CreateAsset<Provider>();
  Populate(*provider, fields);
  return provider;
}

void Install(Container& container) {
  const auto rewards = CreateAsset<Backend::RewardServiceConfig>();
  rewards->SetLazyInstantiation(false);
  rewards->providers = {
      MakeProvider<CoinsRewardProvider>({{"name", "coins"}}), MakeProvider<StarsRewardProvider>({{"name", "stars"}}),
      MakeProvider<FreePlayRewardProvider>({{"name", "freeplay"}}),
      MakeProvider<InventoryItemRewardProvider>(
          ParseJson(R"({"name": "pack", "items": [{"type": "WILD"}, {"type": "POWER_CARD", "multiplier": 2}]})"))};
  Backend::InstallService(container, rewards);

  const auto feedback = CreateAsset<FeedbackConfig>();
  feedback->path = "feedback/{0}";
  feedback->requestIntervalSeconds = 100;
  feedback->positiveIncentive = {"coins", 2000};
  feedback->negativeIncentive = {"coins", 500};
  Backend::InstallService(container, feedback);
  Backend::InstallService(container, CreateAsset<SocialServiceConfig>());

  InstallScenery(container);
  InstallShell(container, CreateAsset<PlayerData>());
}

}  // namespace

void InstallRewardClaims(Container& container) {
  container.Bind<RewardClaims>().Eager();
  // The record is created once, when the binding is made, and shared through the capture. As the
  // container does not construct it, its dependencies have to be injected by hand.
  container.BindAll<PlayerData>().FromMethod([playerData = CreateAsset<PlayerData>()](Container& source) {
    source.Inject(*playerData);
    return playerData;
  });
}

// The state changes before the callback, which runs within the call, so whatever continues from
// there already finds the screen up.
void InstantScreen::Show(Callback<> callback) {
  up = true;
  ++timesShown;
  callback();
}

void InstantScreen::Hide(Callback<> callback) {
  up = false;
  callback();
}

// The device belongs to the base class and therefore exists before uid signs in on it. The extra
// installer runs after the shell's, and may be empty.
ShellTest::ShellTest(Testing::TestDevice::Installer more)
    : ServicesTest([more = std::move(more)](Container& container) {
        Install(container);
        if (more) more(container);
      }),
      uid(SignIn()) {}

// The cast holds because both screen ids are bound to InstantScreen above.
InstantScreen& ShellTest::Screen(const char* id) {
  return *device.GetWorld().RootContainer().Resolve<ILoadingScreen>(id).As<InstantScreen>();
}

// Reads from the server itself rather than the device's copy, so a value that was never sent does
// not pass for stored.
nlohmann::json ShellTest::Stored(const std::string& path) {
  device.Run(0.2);
  Testing::Synchronize(device);
  return server.Read("users/" + uid + "/" + path);
}

void ShellTest::Restart() {
  device.Restart();
  // Player() is looked up at each check instead of holding a reference across the restart.
  device.RunUntil([&] { return Player().Connected().Value(); });
}

// The uid has to change with the account, or Store and Stored would keep using the earlier guest's
// folder.
void ShellTest::SwitchToNewGuest() {
  device.Get<Backend::IAuthenticationService>().SignOut();
  uid = SignIn();
}

}  // namespace Orvane::Solitaire
