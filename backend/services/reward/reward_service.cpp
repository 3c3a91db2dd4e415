/*
 * Binds the configured providers, checks their names and routes a reward to the provider of its
 * name. Initialize receives the bound providers, files them in a map by name, injects the
 * configured ones and then begins to listen. Both a direct call and an event end in Apply, which
 * looks the provider up, lets it act and raises the announcement.
 */
#include "backend/services/reward/reward_service.h"

#include <set>

#include <fmt/core.h>

#include "backend/foundation/events/event_service.h"
#include "backend/foundation/utility/extensions.h"
#include "engine/core/container.h"
#include "engine/core/types/serialization.h"

namespace Orvane::Backend {

ORVANE_TYPE(RewardServiceConfig);
void RewardServiceConfig::Describe(Type<RewardServiceConfig>& type) {
  type.Base<RemoteBackendServiceConfig>().Field("providers", &RewardServiceConfig::providers);
}

void RewardServiceConfig::InstallBindings(Container& container) {
  for (const auto& provider : providers) {
    if (provider) container.BindInstance(provider);
  }
}

void RewardServiceConfig::CheckContent() const {
  std::set<std::string> names;
  for (const auto& provider : providers) {
    // Passes over an empty entry and a name that is new. The insertion reports false for a name
    // already in the set, so of two providers named coins the second is the one in the error.
    if (!provider || (!provider->Name().empty() && names.insert(provider->Name()).second)) continue;
    DataError error(fmt::format("'{}' needs a name that no other provider has", provider->AssetName()));
    error.Under("providers");
    throw error;
  }
}

ORVANE_TYPE(RewardService);
void RewardService::Describe(Type<RewardService>& type) {
  type.Base<AbstractService>()
      .Implements<IRewardService>()
      .Inject(&RewardService::eventService)
      .Inject(&RewardService::Initialize);
}

void RewardService::Initialize(Container& container, const std::vector<Handle<IRewardProvider>>& bound) {
  for (const auto& provider : bound) {
    // The first provider stays in the map when a name comes twice. This also covers providers
    // bound from elsewhere than the configuration's list, which CheckContent does not look at.
    if (!providers.emplace(provider->Name(), provider).second) {
      throw std::invalid_argument(fmt::format("Two reward providers are named '{}'", provider->Name()));
    }
  }
  // Here rather than when they are resolved, because a provider may need this very service.
  for (const auto& provider : Config().providers) {
    if (provider) container.Inject(*provider);
  }
  // Comes last, so that an event does not reach a configured provider before its injection.
  eventService->AddListener<GiveRewardEvent>(this, &RewardService::OnGiveReward);
}

void RewardService::Apply(const Reward& reward, const std::any& source) {
  const Handle<IRewardProvider> provider = GetProvider(reward);
  if (!provider) return;
  // Copied first: applying may change or destroy whatever the caller's reward is part of.
  RewardGivenEvent given(reward, source);
  provider->Apply(given.reward);
  eventService->Raise(given);
}

Handle<IRewardProvider> RewardService::GetProvider(const Reward& reward) const {
  return GetOrDefault(providers, reward.name);
}

void RewardService::OnGiveReward(const GiveRewardEvent& event) { Apply(event.reward, event.source); }

}  // namespace Orvane::Backend
