/*
 * Passes a store reward to the reward service with the source set in the handler's data, which is
 * Unknown unless that field is filled.
 */
#include "game/shell/rewards/sourced_store_reward_handler.h"

#include "backend/services/reward/reward_service.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(SourcedStoreRewardHandler);
void SourcedStoreRewardHandler::Describe(Type<SourcedStoreRewardHandler>& type) {
  type.Base<StoreRewardHandler>().Field("source", &SourcedStoreRewardHandler::source);
}

void SourcedStoreRewardHandler::Apply(const Backend::Reward& reward) { rewardService->Apply(reward, source); }

}  // namespace Orvane::Solitaire
