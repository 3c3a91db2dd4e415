// Boosters that are bought for the running match instead of for the inventory. The button that waits for its purchase
// subscribes; a reward that nobody waits for is dropped.
#pragma once

#include "backend/foundation/service/remote_config.h"
#include "backend/services/reward/reward_provider.h"

namespace Orvane::Solitaire {

template <class T = void>
class MatchRewardProvider;

template <>
class MatchRewardProvider<void> : public Backend::AbstractRewardProvider {
 public:
  static void Describe(Type<MatchRewardProvider>& type);

  void Apply(const Backend::Reward& reward) override { receivedReward(reward); }
  // Whether the booster is on offer.
  bool Enabled() const { return enabled; }

  Event<const Backend::Reward&> receivedReward;

 protected:
  bool enabled = false;
};

// T is the provider's own class, by whose name remote configuration switches it on and off.
template <class T>
class MatchRewardProvider : public MatchRewardProvider<>, public Backend::Observable<T>, public Backend::IRemoteConfig {
 public:
  static void Describe(Type<MatchRewardProvider>& type) {
    // Described here, because remote configuration maps only the members of a class that asks for it.
    type.template Base<MatchRewardProvider<>>().template Implements<Backend::IRemoteConfig>().Field(
        "enabled", &MatchRewardProvider::enabled);
  }
};

class ExtraCardsRewardProvider final : public MatchRewardProvider<ExtraCardsRewardProvider> {};
class WildRewardProvider final : public MatchRewardProvider<WildRewardProvider> {};
class PowerCardRewardProvider final : public MatchRewardProvider<PowerCardRewardProvider> {};

}  // namespace Orvane::Solitaire
