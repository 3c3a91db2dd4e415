/*
 * Puts a tip on screen for a newly reached level and remembers when it has been closed.
 * InitializeLevelFTUE finds the level's entry in the config, loads its template and instantiates
 * it under the container. LevelFTUEController then reports the start and, on completion, sets the
 * same flag that the initializer tests before showing a tip.
 */
#include "game/match/tutorial/level_ftue.h"

#include <algorithm>

#include "backend/services/asset/asset_service.h"
#include "engine/content/template.h"
#include "engine/core/container.h"
#include "engine/graphics/stage.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/shell/config/ftue_level_config.h"
#include "game/shell/events/progress_events.h"
#include "game/shell/player/player_records.h"
#include "game/shell/player/player_service.h"
#include "game/shell/scenes/level_selection_service.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(InitializeLevelFTUE);
void InitializeLevelFTUE::Describe(Type<InitializeLevelFTUE>& type) {
  type.Base<OVBehaviour>()
      .Inject(&InitializeLevelFTUE::container)
      .Inject(&InitializeLevelFTUE::config)
      .Inject(&InitializeLevelFTUE::playerService)
      .Inject(&InitializeLevelFTUE::levelSelectionService)
      .Inject(&InitializeLevelFTUE::assetService)
      .Inject(&InitializeLevelFTUE::flags)
      .Field("parentCamera", &InitializeLevelFTUE::parentCamera);
}

void InitializeLevelFTUE::HandleEnabled() {
  const int current = levelSelectionService->GetLevelNumber();
  // If MaxPlayed() maps to number 7, only level 8 goes on from here. A replay of level 5 gets no
  // tip.
  if (current != levelSelectionService->GetLevelNumber(playerService->GetPlayerData().MaxPlayed()) + 1) return;
  const auto entry = std::ranges::find(config->ftuePages, current, &FTUELevelConfig::FTUEPopup::levelIndex);
  if (entry == config->ftuePages.end()) return;

  const auto load = assetService->Load<Template>(entry->ftuePopup);
  load->OnSuccess({this, [this, loaded = load->Result()] {
                     // Tested only after the load, because the key comes from the name of the
                     // template's root. CompleteTutorial() builds it from the live object's name,
                     // so the two names must agree or a closed tip would come back.
                     if (flags->GetFlag(SeenTipFlag(loaded->Value()->Root().Name()))) return;
                     SceneObject& tip = Instantiate(*container, loaded->Value()->Root());
                     tip.GetComponent<Canvas>()->SetCamera(parentCamera);
                     GetWorld().Get<Stage>().Preload(tip);
                   }});
}

// A tip named "Wild" has the key "seen_tip_Wild". A change to the prefix would make tips that were
// already closed show again.
std::string SeenTipFlag(std::string_view tipName) { return "seen_tip_" + std::string(tipName); }

ORVANE_TYPE(LevelFTUEController);
void LevelFTUEController::Describe(Type<LevelFTUEController>& type) {
  type.Base<OVBehaviour>()
      .Inject(&LevelFTUEController::flags)
      .Method("CompleteTutorial", &LevelFTUEController::CompleteTutorial);
}

void LevelFTUEController::HandleStarted() { eventService->Raise(TutorialStartedEvent(Owner().Name())); }

void LevelFTUEController::CompleteTutorial() {
  eventService->Raise(TutorialCompletedEvent(Owner().Name()));
  flags->SetFlag(SeenTipFlag(Owner().Name()), true);
  Owner().SetActive(false);
}

}  // namespace Orvane::Solitaire
