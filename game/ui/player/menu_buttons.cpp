/*
 * Carries out the presses of simple menu buttons and hides the free coins object when nothing
 * offers them. The presses are registered by name in Describe and hand their work to a service,
 * the application or the event service. FreeCoinsEnabled has no press: it follows the game
 * features instead.
 */
#include "game/ui/player/menu_buttons.h"

#include "engine/application/application.h"
#include "engine/core/types/type.h"
#include "engine/scene/world.h"
#include "game/model/blockade_type.h"
#include "game/model/events/level_flow_events.h"
#include "game/shell/config/game_features.h"
#include "game/shell/config/world_config.h"
#include "game/shell/scenes/level_selection_service.h"
#include "game/shell/scenes/scene_service.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(FreeCoinsEnabled);
void FreeCoinsEnabled::Describe(Type<FreeCoinsEnabled>& type) {
  type.Base<Component>().Inject(&FreeCoinsEnabled::gameFeatures);
}

void FreeCoinsEnabled::HandleCreated() {
  gameFeatures->Subscribe({this, &FreeCoinsEnabled::Evaluate});
  Evaluate();
}

// Either feature alone is enough to show the object. Once hidden, it comes back only through the
// subscription made in HandleCreated, since nothing else evaluates the features again.
void FreeCoinsEnabled::Evaluate() {
  Owner().SetActive(gameFeatures->enableFriendInvites || gameFeatures->enableRewardedAds);
}

ORVANE_TYPE(GoToWorldSelect);
void GoToWorldSelect::Describe(Type<GoToWorldSelect>& type) {
  type.Base<Component>()
      .Inject(&GoToWorldSelect::sceneService)
      .Inject(&GoToWorldSelect::worldLevelConfig)
      .Inject(&GoToWorldSelect::levelSelectionService)
      .Inject(&GoToWorldSelect::blockade)
      .Method("Go", &GoToWorldSelect::Go);
}

// The world is left before the selection scene is asked for. While input is blocked neither step
// is taken, so the player's world stays as it was.
void GoToWorldSelect::Go() {
  if (blockade->IsBlocked(BlockadeType::Input)) return;
  levelSelectionService->LeaveWorld();
  sceneService->LoadScene(worldLevelConfig->worldSelectionSceneName, false);
}

ORVANE_TYPE(QuitButton);
void QuitButton::Describe(Type<QuitButton>& type) { type.Base<Component>().Method("Quit", &QuitButton::Quit); }

void QuitButton::Quit() { GetWorld().Get<Application>().Quit(); }

ORVANE_TYPE(InGameMessageDispatcher);
void InGameMessageDispatcher::Describe(Type<InGameMessageDispatcher>& type) {
  type.Base<OVBehaviour>()
      .Field("message", &InGameMessageDispatcher::message)
      .Method("Dispatch", &InGameMessageDispatcher::Dispatch);
}

void InGameMessageDispatcher::Dispatch() { eventService->Raise(InGameMessageEvent(message)); }

}  // namespace Orvane::Solitaire
