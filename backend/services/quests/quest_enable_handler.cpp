/*
 * Asks the injected service for its setting on creation; it subscribes to nothing, so a later
 * change of configuration does not run the other list.
 */
#include "backend/services/quests/quest_enable_handler.h"

#include "backend/services/quests/quest_service.h"

namespace Orvane::Backend {

ORVANE_TYPE(QuestEnableHandler);
void QuestEnableHandler::Describe(Type<QuestEnableHandler>& type) {
  type.Base<Component>()
      .Inject(&QuestEnableHandler::questService)
      .Field("questsEnabled", &QuestEnableHandler::questsEnabled)
      .Field("questsDisabled", &QuestEnableHandler::questsDisabled);
}

void QuestEnableHandler::HandleCreated() { (questService->Enabled() ? questsEnabled : questsDisabled)(); }

}  // namespace Orvane::Backend
