// How the store hands over what was bought.
#pragma once

#include "backend/services/reward/reward.h"
#include "engine/core/asset.h"

namespace Orvane::Backend {

class IRewardService;

class IRewardHandler {
 public:
  virtual ~IRewardHandler() = default;
  virtual void Apply(const Reward& reward) = 0;
};

// Gives rewards without a source; a subclass may name one.
class StoreRewardHandler : public Asset, public IRewardHandler {
 public:
  static void Describe(Type<StoreRewardHandler>& type);

  void Apply(const Reward& reward) override;

 protected:
  Handle<IRewardService> rewardService;
};

}  // namespace Orvane::Backend
