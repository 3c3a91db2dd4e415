/*
 * Looks up the last played level's number whenever the component is enabled and puts it into the
 * label; while it stays enabled, the text does not follow later changes.
 */
#include "game/ui/results/level_number_text.h"

#include "engine/core/types/type.h"
#include "game/shell/player/player_data.h"
#include "game/shell/player/player_service.h"
#include "game/shell/scenes/level_selection_service.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(LevelNumberText);
void LevelNumberText::Describe(Type<LevelNumberText>& type) {
  type.Base<OVBehaviour>()
      .Inject(&LevelNumberText::levelSelectionService)
      .Inject(&LevelNumberText::playerService)
      .Field("text", &LevelNumberText::text);
}

void LevelNumberText::HandleEnabled() {
  text.Set(levelSelectionService->GetLevelNumber(playerService->GetPlayerData().LastPlayed()));
}

}  // namespace Orvane::Solitaire
