// The game events of quests: progress that the criteria report, and the signals between the quest log, its lobby
// button and the bonuses that count claimed quests.
#pragma once

#include <vector>

#include "backend/foundation/events/game_event.h"
#include "backend/services/quests/quest_calls.h"

namespace Orvane {
class TypeInfo;
}

namespace Orvane::Solitaire {

// One report of a criterion. Queued reports wait for an event of the class `queueSubmissionEvent`.
struct QuestProgressMadeEvent : Backend::IGameEvent {
  Backend::QuestUpdateData data;
  bool queued = false;
  const TypeInfo* queueSubmissionEvent = nullptr;
};

struct QuestsInitializedEvent : Backend::IGameEvent {};
// A claim has paid rewards.
struct QuestCompletedEvent : Backend::IGameEvent {};
struct ShowQuestUIEvent : Backend::IGameEvent {};
struct HideQuestUIEvent : Backend::IGameEvent {};
struct QuestUIHiddenEvent : Backend::IGameEvent {};
struct PeriodicBonusCollectedEvent : Backend::IGameEvent {};
struct TournamentCompleteEvent : Backend::IGameEvent {
  int placing = 0;
};

}  // namespace Orvane::Solitaire
