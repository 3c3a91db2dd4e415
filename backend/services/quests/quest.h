// The player's quests. The server chooses them and keeps their progress; the game only reads this record.
#pragma once

#include <cstdint>
#include <vector>

#include "backend/services/reward/reward.h"
#include "backend/services/storage/persistent_object.h"

namespace Orvane::Backend {

struct Objective {
  static void Describe(Type<Objective>& type);
  bool operator==(const Objective&) const = default;

  // What kind of progress counts, in the numbers of the game's quest criteria.
  int criteriaType = 0;
  int criteriaSubType = 0;
  int goal = 0;
};

struct Quest {
  static void Describe(Type<Quest>& type);

  // In Unix seconds.
  std::int64_t endTime = 0;
  std::vector<Objective> objectives;
  std::vector<Reward> rewards;
};

struct QuestState {
  static void Describe(Type<QuestState>& type);

  // Throws std::out_of_range.
  int GetProgress(int objectiveIndex) const { return progress.at(objectiveIndex); }

  std::vector<int> progress;
};

// A quest's index is its id, and that of its state.
class PlayerQuestData final : public AbstractPersistentObject<PlayerQuestData> {
 public:
  static void Describe(Type<PlayerQuestData>& type);

  const std::vector<Quest>& GetQuests() const { return quests; }
  const std::vector<QuestState>& GetState() const { return states; }
  // These two throw std::out_of_range.
  const Quest& GetQuest(int index) const { return quests.at(index); }
  const QuestState& GetState(int index) const { return states.at(index); }
  // Quest by quest.
  std::vector<Objective> GetObjectives() const;

  void Reset() override;

 private:
  std::vector<Quest> quests;
  std::vector<QuestState> states;
};

}  // namespace Orvane::Backend
