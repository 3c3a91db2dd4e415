/*
 * Describes quests, their objectives and their progress under the short keys of the record, and
 * joins the objectives of the quests into one list.
 */
#include "backend/services/quests/quest.h"

namespace Orvane::Backend {

void Objective::Describe(Type<Objective>& type) {
  type.Field("criteriaType", &Objective::criteriaType).Key("ct");
  type.Field("criteriaSubType", &Objective::criteriaSubType).Key("cst");
  type.Field("goal", &Objective::goal).Key("g");
}

void Quest::Describe(Type<Quest>& type) {
  type.Field("endTime", &Quest::endTime).Key("e");
  type.Field("objectives", &Quest::objectives).Key("o");
  type.Field("rewards", &Quest::rewards).Key("r");
}

void QuestState::Describe(Type<QuestState>& type) { type.Field("progress", &QuestState::progress).Key("p"); }

ORVANE_TYPE(PlayerQuestData);
void PlayerQuestData::Describe(Type<PlayerQuestData>& type) {
  type.Base<AbstractPersistentObject>();
  type.Field("quests", &PlayerQuestData::quests).Key("ql");
  type.Field("states", &PlayerQuestData::states).Key("s");
}

std::vector<Objective> PlayerQuestData::GetObjectives() const {
  std::vector<Objective> all;
  // Quests with 2 and 3 objectives give five entries, the second quest's first at index 2; a quest
  // without objectives adds nothing.
  for (const Quest& quest : quests) all.insert(all.end(), quest.objectives.begin(), quest.objectives.end());
  return all;
}

void PlayerQuestData::Reset() {
  // Both go together, because a quest and its state share an index.
  quests.clear();
  states.clear();
}

}  // namespace Orvane::Backend
