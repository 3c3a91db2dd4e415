// Has the store name a source for what it hands over.
#pragma once

#include "backend/services/store/store_reward_handler.h"
#include "game/shell/rewards/reward_source.h"

namespace Orvane::Solitaire {

class SourcedStoreRewardHandler final : public Backend::StoreRewardHandler {
 public:
  static void Describe(Type<SourcedStoreRewardHandler>& type);

  void Apply(const Backend::Reward& reward) override;

 private:
  RewardSource source = RewardSource::Unknown;
};

}  // namespace Orvane::Solitaire
