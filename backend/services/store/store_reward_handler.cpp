/*
 * Passes each reward on to the injected reward service with an empty second argument, so the call
 * says nothing of a source.
 */
#include "backend/services/store/store_reward_handler.h"

#include "backend/services/reward/reward_service.h"

namespace Orvane::Backend {

ORVANE_TYPE(StoreRewardHandler);
void StoreRewardHandler::Describe(Type<StoreRewardHandler>& type) {
  type.Base<Asset>().Implements<IRewardHandler>().Inject(&StoreRewardHandler::rewardService);
}

void StoreRewardHandler::Apply(const Reward& reward) { rewardService->Apply(reward, {}); }

}  // namespace Orvane::Backend
