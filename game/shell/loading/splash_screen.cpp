/*
 * Runs the showing and hiding of a loading screen as two handshakes. Show and Hide store the
 * caller's callback and run a call list set up in content; OnShow and OnHide, which content can
 * call by name, then run that callback. A caller goes on only once these have been called.
 * Meanwhile a routine can feed the progress bar.
 */
#include "game/shell/loading/splash_screen.h"

#include "backend/foundation/async/operation_executor.h"
#include "engine/core/types/type.h"
#include "engine/graphics/stage.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/shell/loading/loading_progress.h"
#include "game/widgets/controls/generic_progress_bar.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(SplashScreen);
void SplashScreen::Describe(Type<SplashScreen>& type) {
  type.Base<Component>()
      .Implements<ILoadingScreen>()
      .Inject(&SplashScreen::asyncExecutor)
      .Field("progressBar", &SplashScreen::progressBar)
      .Field("onShow", &SplashScreen::onShow)
      .Field("onAppear", &SplashScreen::onAppear)
      .Field("appearAtOnceOver", &SplashScreen::appearAtOnceOver)
      .Field("onHide", &SplashScreen::onHide)
      .Method("OnShow", &SplashScreen::OnShow)
      .Method("OnHide", &SplashScreen::OnHide)
      .Method("StartLoadingProgress", &SplashScreen::StartLoadingProgress);
}

void SplashScreen::Show(Callback<> callback) {
  onShowCallback = std::move(callback);
  // Its pictures are not kept ready between changes.
  const bool overItself = std::ranges::find(appearAtOnceOver, GetWorld().SceneName()) != appearAtOnceOver.end();
  // The choice is made before the wait and captured by value, so a scene name that changes while
  // the pictures load does not alter it.
  GetWorld().Get<Stage>().WhenLoaded(Owner(), {this, [this, overItself] { overItself ? onAppear() : onShow(); }});
}

void SplashScreen::Hide(Callback<> callback) {
  onHideCallback = std::move(callback);
  onHide();
}

// The member is emptied before the callback runs, so a new callback stored by a Show from within
// it is not wiped afterwards.
void SplashScreen::OnShow() { std::exchange(onShowCallback, {})(); }

void SplashScreen::OnHide() {
  // The callback may start the next change at once, and that shows this screen again.
  Owner().SetActive(false);
  std::exchange(onHideCallback, {})();
}

void SplashScreen::StartLoadingProgress() { StartRoutine(FollowProgress()); }

Routine SplashScreen::FollowProgress() {
  // Has no end of its own. Each start gets a fresh LoadingProgress, so the bar does not go on from
  // an earlier load.
  for (LoadingProgress progress;;) {
    progress.Step(asyncExecutor->AllOperationsCount());
    // Total is at least 1, so the bar reads 0 of 1, not 0 of 0, until an operation has been seen.
    progressBar->Initialize(std::nullopt, progress.Value(), static_cast<float>(progress.Total()));
    co_yield NextFrame{};
  }
}

}  // namespace Orvane::Solitaire
