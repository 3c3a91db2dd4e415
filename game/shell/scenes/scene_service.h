// Every change of scene after the first. It blocks input, shows a loading screen, refreshes the backend's services,
// waits for the player's data, loads the scene, waits until nothing is loading any more, raises SceneLoadedEvent and
// uncovers the scene.
//
// A step that throws is logged and ends the change, but the screen is still hidden and input released.
//
// The operations that a change waits for start one a frame, so while the screen is covered frames follow each other
// without waiting for the display's pace.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/foundation/async/promise.h"
#include "backend/foundation/utility/blockade.h"
#include "engine/application/application.h"
#include "engine/core/routine.h"
#include "game/shell/scenes/scene_names.h"

namespace Orvane {
class World;
}

namespace Orvane::Backend {
class AsyncOperationFactory;
class IAsyncOperationExecutor;
class IEventService;
class IUpdatableService;
}  // namespace Orvane::Backend

namespace Orvane::Sdk {
class IReachability;
}

namespace Orvane::Solitaire {

class IPlayerService;

class ILoadingScreen {
 public:
  // The ids under which the two screens are bound as this interface.
  static constexpr const char* kDoors = "doors";
  static constexpr const char* kSplash = "splash";

  virtual ~ILoadingScreen() = default;

  // Each calls back once, when its animation has ended.
  virtual void Show(Callback<> callback) = 0;
  virtual void Hide(Callback<> callback) = 0;
};

class ISceneService {
 public:
  virtual ~ISceneService() = default;

  virtual std::string CurrentScene() const = 0;
  // None before the first change.
  virtual const std::optional<std::string>& PreviousScene() const = 0;

  // Ignored while a change is under way, up to and with the release of input at its end. Without doors, the splash
  // screen covers the change.
  void LoadScene(const std::string& sceneName, bool useDoors) {
    LoadScene([sceneName] { return sceneName; }, useDoors);
  }
  // Asks for the name once, after the refresh and with the player's data connected.
  virtual void LoadScene(std::function<std::string()> sceneName, bool useDoors) = 0;
};

class SceneService final : public Object, public ISceneService {
 public:
  static void Describe(Type<SceneService>& type);

  std::string CurrentScene() const override;
  const std::optional<std::string>& PreviousScene() const override { return previousScene; }
  using ISceneService::LoadScene;
  void LoadScene(std::function<std::string()> sceneName, bool useDoors) override;

 private:
  // While the loading screen is up, and only then.
  void HoldPictures(bool covered);
  Backend::IPromise<> Animate(void (ILoadingScreen::*animation)(Callback<>));
  Backend::IPromise<> Refresh();
  Backend::IPromise<> WaitForQuiet();
  Routine ResolveWhenQuiet(Backend::Promise<> quiet);
  Backend::IPromise<> SynchronisePlayerData();
  Backend::IPromise<> Load(const std::function<std::string()>& sceneName);
  void Announce();

  Handle<World> world;
  Handle<Backend::IEventService> eventService;
  Handle<ILoadingScreen> loadingDoors;
  Handle<ILoadingScreen> loadingSplash;
  Handle<Backend::AsyncOperationFactory> operationFactory;
  Handle<Backend::IAsyncOperationExecutor> asyncExecutor;
  Handle<Backend::IBlockade> blockade;
  Handle<Sdk::IReachability> reachability;
  std::vector<Handle<Backend::IUpdatableService>> updatableServices;
  Handle<IPlayerService> playerService;

  Handle<ILoadingScreen> currentLoadingScreen;
  // Held for as long as a change is under way.
  Backend::BlockadeToken inputToken;
  Application::Hurry hurry;
  bool busy = false;
  int usualFrameRate = 0;
  std::optional<std::string> previousScene;
};

}  // namespace Orvane::Solitaire
