/*
 * Ties quests to the shared reward claims. Initialize registers how a server's answer becomes a
 * list of rewards, and Claim sends the request for one position and returns the parsed answer. The
 * rewards are worked out in the registered function from the answer alone, so they do not depend
 * on who called Claim.
 */
#include "game/features/quests/quest_claims.h"

#include <nlohmann/json.hpp>

#include "backend/foundation/aspects/aspects.h"
#include "engine/core/types/serialization.h"
#include "game/features/quests/quest_log_item.h"
#include "game/shell/rewards/reward_claims.h"
#include "game/shell/rewards/reward_source.h"

namespace Orvane::Solitaire {
namespace {

constexpr const char* kKind = "quest";

}  // namespace

ORVANE_TYPE(QuestClaims);
void QuestClaims::Describe(Type<QuestClaims>& type) {
  type.Inject(&QuestClaims::claims).Inject(&QuestClaims::aspects).Inject(&QuestClaims::Initialize);
}

void QuestClaims::Initialize() {
  // The function captures a copy of the aspects handle instead of this object, as it stays
  // registered with the claims.
  claims->Register(kKind, RewardSource::Quest, [aspects = aspects](const Json& answer) {
    const auto completion = FromJson<Backend::QuestCompletion>(answer);
    std::vector<Backend::Reward> rewards;
    // An answer that does not complete the quest gives an empty list, whatever rewards it names.
    if (!completion.completed) return rewards;
    for (const Backend::Reward& reward : completion.rewards) {
      // The inner function is the join point's plain result: without advice the reward passes
      // unchanged.
      rewards.push_back(QuestLogItem::PrepareQuestLogItemReward.Execute(
          aspects, [](Backend::Reward unchanged) { return unchanged; }, reward));
    }
    return rewards;
  });
}

Backend::IPromise<Backend::QuestCompletion> QuestClaims::Claim(int position) {
  return claims->Claim(kKind, "quests/complete/" + std::to_string(position)).Then([](const Json& answer) {
    return FromJson<Backend::QuestCompletion>(answer);
  });
}

}  // namespace Orvane::Solitaire
