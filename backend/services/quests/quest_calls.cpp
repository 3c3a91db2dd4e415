/*
 * Turns progress reports into the argument of the update call, with short keys for the fields that
 * travel, and describes the answer to a claim.
 */
#include "backend/services/quests/quest_calls.h"

#include <algorithm>

#include <fmt/core.h>

namespace Orvane::Backend {

ORVANE_TYPE(UpdateQuestDatabaseEvent);

// The member objective has no entry here, which keeps it out of the text that AddArguments builds.
void QuestUpdateData::Describe(Type<QuestUpdateData>& type) {
  type.Field("criteriaType", &QuestUpdateData::criteriaType).Key("ct");
  type.Field("criteriaSubType", &QuestUpdateData::criteriaSubType).Key("cst");
  type.Field("progress", &QuestUpdateData::progress).Key("p");
}

std::string QuestUpdateData::ToString() const {
  return fmt::format("QuestUpdataData - Criteria {0}, SubCriteria {1}, Progress {2}", criteriaType, criteriaSubType,
                     progress);
}

void UpdateQuests::SetResults(const std::vector<QuestUpdateData>& results) {
  for (const QuestUpdateData& result : results) {
    const auto sameCriteria = [&](const QuestUpdateData& update) {
      return update.criteriaType == result.criteriaType && update.criteriaSubType == result.criteriaSubType;
    };
    // Checks against what updates holds already, also from an earlier call: for type 1 and
    // sub-type 0 with progress 5 and then 3, the list keeps 5 and not 8.
    if (std::ranges::none_of(updates, sameCriteria)) updates.push_back(result);
  }
}

// The server expects the list as a text inside the JSON.
void UpdateQuests::AddArguments(CallArguments& arguments) const { arguments.Set("u", ToJsonText(updates)); }

void QuestCompletion::Describe(Type<QuestCompletion>& type) {
  type.Field("rewards", &QuestCompletion::rewards).Key("r");
  type.Field("completed", &QuestCompletion::completed).Key("c");
  type.Field("newQuest", &QuestCompletion::newQuest).Key("n");
}

}  // namespace Orvane::Backend
