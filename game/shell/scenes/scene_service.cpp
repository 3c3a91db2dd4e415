/*
 * Changes scenes behind a loading screen in one promise chain: show the screen, update the
 * services, wait for quiet, wait for the player's record, load, wait for quiet again, announce the
 * scene and hide the screen. One change runs at a time, guarded by busy. Input stays blocked and
 * the frame rate raised until the last step restores both.
 */
#include "game/shell/scenes/scene_service.h"

#include "backend/foundation/async/operation_factory.h"
#include "backend/foundation/async/operations.h"
#include "backend/foundation/events/event_service.h"
#include "backend/foundation/service/updatable_service.h"
#include "engine/scene/world.h"
#include "game/model/blockade_type.h"
#include "game/shell/events/app_events.h"
#include "game/shell/player/player_service.h"
#include "game/shell/scenes/load_scene_operation.h"
#include "game/shell/scenes/outage_report.h"
#include "sdk/cloud_app.h"

namespace Orvane::Solitaire {

using Backend::IPromise;
using Backend::Promise;

namespace {

// Frames a second while a loading screen covers the scene: as many as the machine manages, or nearly.
constexpr int kFrameRateWhileCovered = 250;

}  // namespace

ORVANE_TYPE(SceneService);
void SceneService::Describe(Type<SceneService>& type) {
  type.Implements<ISceneService>()
      .Inject(&SceneService::world)
      .Inject(&SceneService::eventService)
      .Inject(&SceneService::loadingDoors, ILoadingScreen::kDoors)
      .Inject(&SceneService::loadingSplash, ILoadingScreen::kSplash)
      .Inject(&SceneService::operationFactory)
      .Inject(&SceneService::asyncExecutor)
      .Inject(&SceneService::blockade)
      .Inject(&SceneService::reachability)
      .Inject(&SceneService::updatableServices)
      .Inject(&SceneService::playerService);
}

std::string SceneService::CurrentScene() const { return world->SceneName(); }

void SceneService::LoadScene(std::function<std::string()> sceneName, bool useDoors) {
  // A request made during a change is dropped, not queued.
  if (busy) return;
  busy = true;
  currentLoadingScreen = useDoors ? loadingDoors : loadingSplash;
  inputToken = blockade->Block(this, BlockadeType::Input);
  usualFrameRate = std::exchange(world->Get<Application>().targetFrameRate, kFrameRateWhileCovered);

  Animate(&ILoadingScreen::Show)
      .Then(this,
            [this] {
              HoldPictures(true);
              return Refresh();
            })
      .Then(this, &SceneService::WaitForQuiet)
      .Then(this, &SceneService::SynchronisePlayerData)
      .Then(this, [this, sceneName = std::move(sceneName)] { return Load(sceneName); })
      .Then(this, &SceneService::WaitForQuiet)
      .Then(this, &SceneService::Announce)
      .ContinueWith(this,
                    [this] {
                      HoldPictures(false);
                      return Animate(&ILoadingScreen::Hide);
                    })
      // A change asked for by whoever hears the input's release comes too early, and goes like any other made during
      // the change.
      .Finally(this, [this] {
        world->Get<Application>().targetFrameRate = usualFrameRate;
        HoldPictures(false);
        std::exchange(inputToken, {}).Unblock();
        busy = false;
      });
}

// Once the loading screen is up, few frames need a picture, and the operations waited for start one a frame.
void SceneService::HoldPictures(bool covered) {
  // The returned object is held for as long as the hurry should last; assigning an empty one lets
  // go of it.
  hurry = covered ? world->Get<Application>().HurryUp() : Application::Hurry();
}

IPromise<> SceneService::Animate(void (ILoadingScreen::*animation)(Callback<>)) {
  // The chain waits here until the screen calls back, with input still blocked.
  return Promise<>([&](auto resolve, auto) { (*currentLoadingScreen.*animation)([resolve] { resolve(); }); });
}

IPromise<> SceneService::Refresh() {
  Backend::IAsyncOperation<> all;
  for (const auto& service : updatableServices) {
    // Folds the updates into one operation; a service with nothing to update gives null and is
    // skipped.
    if (const auto update = service->Update()) all = all ? all->Aggregate(update) : update;
  }
  if (!all || all->IsSettled()) return Promise<>::Resolved();

  const Promise<> ended;
  // Success and failure both end the wait, so a failed update does not stop the scene change. The
  // pending check keeps the promise from being resolved twice.
  const auto end = [ended] {
    if (ended.IsPending()) ended.Resolve();
  };
  all->OnSuccess(end);
  all->OnFail(end);
  return ended;
}

IPromise<> SceneService::WaitForQuiet() {
  const Promise<> quiet;
  world->Routines().Start(*this, ResolveWhenQuiet(quiet));
  return quiet;
}

// One idle frame proves nothing: the end of an operation often starts the next.
Routine SceneService::ResolveWhenQuiet(Promise<> quiet) {
  bool wasIdle = false;
  while (true) {
    const bool idle = asyncExecutor->AllOperationsCount() == 0;
    // Needs two idle checks in a row: with counts of 0, 1, 0, 0 it ends at the fourth. A Loading
    // blockade prolongs the wait without resetting the idle streak.
    if (idle && wasIdle && !blockade->IsBlocked(BlockadeType::Loading)) break;
    wasIdle = idle;
    co_yield NextFrame{};
  }
  quiet.Resolve();
}

IPromise<> SceneService::SynchronisePlayerData() {
  const Promise<> connected;
  PlayerData& record = playerService->GetPlayerData();
  record.WhenConnected([connected] { connected.Resolve(); });
  // Runs beside the wait and only reports; it neither ends nor rejects it, so an outage holds the
  // change until the record connects. For a connected record the routine ends at once.
  world->Routines().Start(*this, ReportOutagesUntilConnected(record, *reachability, *eventService));
  return connected;
}

IPromise<> SceneService::Load(const std::function<std::string()>& sceneName) {
  // Taken before the load, after which the world would give the new name.
  previousScene = CurrentScene();
  // The name is asked for only here, after the record has connected, so it can depend on the
  // player's data.
  const auto operation = operationFactory->CreateAndRun<LoadSceneOperation>(*world, sceneName());
  const Promise<> loaded;
  operation->OnSuccess([loaded] { loaded.Resolve(); });
  // The rejection passes over the steps that follow, so a scene that failed to load is not
  // announced.
  operation->OnFail(
      [loaded](const Backend::AsyncOperation<>& failed) { loaded.Reject(std::runtime_error(failed.ErrorMessage())); });
  return loaded;
}

// Raised while the screen still covers the scene, so listeners can arrange it before it is seen.
// The name is the world's own, not the one requested.
void SceneService::Announce() { eventService->Raise(SceneLoadedEvent(CurrentScene())); }

}  // namespace Orvane::Solitaire
