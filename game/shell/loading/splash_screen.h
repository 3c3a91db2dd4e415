// Covers a change of scene, with a bar that follows the running operations. It lives for the whole run, and is inactive
// between changes.
//
// Its template does the moving: `onShow` activates the object and starts a clip that ends by calling OnShow(), and
// `onHide` starts one that ends with OnHide(). Without those two calls, every change of scene would hang. The clip
// starts once the screen's pictures have loaded. Over the scenes of `appearAtOnceOver`, which show the same picture,
// `onAppear` takes the place of `onShow`, so that nothing waits for a fade that nobody could see.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/call_list.h"
#include "engine/scene/component.h"
#include "game/shell/scenes/scene_service.h"

namespace Orvane::Solitaire {

class GenericProgressBar;

class SplashScreen : public Component, public ILoadingScreen {
 public:
  static void Describe(Type<SplashScreen>& type);

  void Show(Callback<> callback) override;
  void Hide(Callback<> callback) override;

  virtual void OnShow();
  void OnHide();
  // Runs until the screen is hidden.
  void StartLoadingProgress();

 private:
  Routine FollowProgress();

  Handle<Backend::IAsyncOperationExecutor> asyncExecutor;
  Handle<GenericProgressBar> progressBar;
  CallList<> onShow;
  CallList<> onAppear;
  std::vector<std::string> appearAtOnceOver;
  CallList<> onHide;
  Callback<> onShowCallback;
  Callback<> onHideCallback;
};

}  // namespace Orvane::Solitaire
