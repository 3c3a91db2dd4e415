// Lets content name the events of quests.
#include "game/features/quests/quest_events.h"

#include "engine/core/types/type.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(QuestProgressMadeEvent);
ORVANE_TYPE(QuestsInitializedEvent);
ORVANE_TYPE(QuestCompletedEvent);
ORVANE_TYPE(ShowQuestUIEvent);
ORVANE_TYPE(HideQuestUIEvent);
ORVANE_TYPE(QuestUIHiddenEvent);
ORVANE_TYPE(PeriodicBonusCollectedEvent);
ORVANE_TYPE(TournamentCompleteEvent);

}  // namespace Orvane::Solitaire
