/*
 * Hides the player canvas while the component is enabled and leaves for the tutorial through
 * Complete, which runs on a SkipIntroAnimationEvent or when called by its registered name.
 */
#include "game/match/flow/intro_animation_controller.h"

#include "engine/core/types/type.h"
#include "game/shell/player/player_canvas_camera.h"
#include "game/shell/player/player_service.h"
#include "game/shell/scenes/level_selection_service.h"
#include "game/shell/scenes/scene_service.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(SkipIntroAnimationEvent);

ORVANE_TYPE(IntroAnimationController);
void IntroAnimationController::Describe(Type<IntroAnimationController>& type) {
  type.Base<OVBehaviour>()
      .Inject(&IntroAnimationController::playerService)
      .Inject(&IntroAnimationController::levelSelectionService)
      .Inject(&IntroAnimationController::playerCanvas)
      .Inject(&IntroAnimationController::sceneService)
      .Method("Complete", &IntroAnimationController::Complete);
}

void IntroAnimationController::HandleEnabled() {
  playerCanvas->SetCanvasEnabled(false);
  eventService->AddListener<SkipIntroAnimationEvent>(this, &IntroAnimationController::Complete);
}

void IntroAnimationController::HandleDisabled() {
  // Either handle may be empty by the time this runs, and its step is then skipped.
  if (playerCanvas) playerCanvas->SetCanvasEnabled(true);
  if (eventService) eventService->RemoveListeners(this);
}

void IntroAnimationController::Complete() {
  // The default values of Progression supply the starting place. The same three go to the
  // selection service and to the player's data, so the two agree before the tutorial loads.
  const Progression start;
  levelSelectionService->SelectWorld(start.world);
  levelSelectionService->SelectCity(start.city);
  levelSelectionService->SelectLevel(start.level);
  playerService->GetPlayerData().SetLastPlayedLevel(start.world, start.city, start.level);
  sceneService->LoadScene(kTutorialScene, false);
}

}  // namespace Orvane::Solitaire
