// What the game tells the server about quests, and what it hears back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/foundation/events/game_event.h"
#include "backend/services/functions/async_call.h"
#include "backend/services/quests/quest.h"

namespace Orvane::Backend {

struct QuestUpdateData {
  static void Describe(Type<QuestUpdateData>& type);
  std::string ToString() const;

  int criteriaType = 0;
  int criteriaSubType = 0;
  // To be added.
  int progress = 0;
  // For the game's own use; it is not sent.
  Objective objective;
};

// The server has taken these reports.
struct UpdateQuestDatabaseEvent : IGameEvent {
  std::vector<QuestUpdateData> results;
};

// Has the server fill the empty places of PlayerQuestData.
struct QuestList : AsyncCall<QuestList> {
  std::string GetCallURL() const override { return "quests/list"; }
};

class UpdateQuests : public AsyncCall<UpdateQuests> {
 public:
  std::string GetCallURL() const override { return "quests/update"; }

  // Keeps only the first report of each type and sub-type, so add them up beforehand.
  void SetResults(const std::vector<QuestUpdateData>& results);
  const std::vector<QuestUpdateData>& Updates() const { return updates; }

 private:
  void AddArguments(CallArguments& arguments) const override;

  std::vector<QuestUpdateData> updates;
};

// The answer to a quest's claim, "quests/complete/<position>"; see game/features/quests/quest_claims.h.
struct QuestCompletion {
  static void Describe(Type<QuestCompletion>& type);

  // For the caller to give.
  std::vector<Reward> rewards;
  bool completed = false;
  std::optional<Quest> newQuest;
};

}  // namespace Orvane::Backend
