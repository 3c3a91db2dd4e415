/*
 * Turns the answer of QuestsReached into one of two call lists, and runs the chosen list at every
 * check, whether or not the answer has changed.
 */
#include "game/features/quests/solitaire_quest_enable_handler.h"

#include "backend/services/quests/quest_service.h"
#include "game/features/quests/quest_events.h"
#include "game/features/quests/quest_ui_template_instantiator.h"
#include "game/shell/player/player_service.h"
#include "game/shell/scenes/level_selection_service.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(SolitaireQuestEnableHandler);
void SolitaireQuestEnableHandler::Describe(Type<SolitaireQuestEnableHandler>& type) {
  type.Base<OVBehaviour>()
      .Inject(&SolitaireQuestEnableHandler::questService)
      .Inject(&SolitaireQuestEnableHandler::levelSelection)
      .Inject(&SolitaireQuestEnableHandler::playerService)
      .Field("questsEnabled", &SolitaireQuestEnableHandler::questsEnabled)
      .Field("questsDisabled", &SolitaireQuestEnableHandler::questsDisabled)
      .Method("CheckEnabled", &SolitaireQuestEnableHandler::CheckEnabled);
}

bool SolitaireQuestEnableHandler::Enabled() const {
  // No levels early here, unlike the log's loader: with a minimum level of 10, a player at 9
  // already gets the log loaded but still counts as not enabled.
  return QuestsReached(*questService, *levelSelection, *playerService);
}

void SolitaireQuestEnableHandler::HandleCreated() {
  // The first check runs at once, so the scene's parts are set without waiting for an event.
  CheckEnabled();
  eventService->AddListener<QuestsInitializedEvent>(this, &SolitaireQuestEnableHandler::CheckEnabled);
  questService->newQuestList += {this, &SolitaireQuestEnableHandler::CheckEnabled};
}

void SolitaireQuestEnableHandler::HandleDestroyed() {
  if (questService) questService->newQuestList -= {this, &SolitaireQuestEnableHandler::CheckEnabled};
  OVBehaviour::HandleDestroyed();
}

// Exactly one list runs each time, so the calls in both must bear being repeated.
void SolitaireQuestEnableHandler::CheckEnabled() { (Enabled() ? questsEnabled : questsDisabled)(); }

}  // namespace Orvane::Solitaire
