// Applies rewards through the provider of their name, when called or on a GiveRewardEvent, and announces each with a
// RewardGivenEvent. A reward that no provider knows is dropped without a word: the server may know more kinds than
// this version of the game.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/foundation/service/service_config.h"
#include "backend/services/reward/reward_provider.h"

namespace Orvane::Backend {

class IEventService;
class RewardService;

class IRewardService {
 public:
  virtual ~IRewardService() = default;

  // A provider's exception reaches the caller, and nothing is announced then.
  virtual void Apply(const Reward& reward, const std::any& source) = 0;
  // Empty for an unknown name.
  virtual Handle<IRewardProvider> GetProvider(const Reward& reward) const = 0;
};

class RewardServiceConfig final : public RemoteBackendServiceConfig<RewardServiceConfig, RewardService>,
                                  public IContentCheck {
 public:
  static void Describe(Type<RewardServiceConfig>& type);

  // Binds each provider under all of its interfaces, so that remote configuration reaches those that allow it.
  void InstallBindings(Container& container) override;
  void CheckContent() const override;

  std::vector<std::shared_ptr<AbstractRewardProvider>> providers;
};

class RewardService final : public AbstractService<RewardServiceConfig>, public IRewardService {
 public:
  static void Describe(Type<RewardService>& type);

  void Apply(const Reward& reward, const std::any& source) override;
  Handle<IRewardProvider> GetProvider(const Reward& reward) const override;

 private:
  void Initialize(Container& container, const std::vector<Handle<IRewardProvider>>& bound);
  void OnGiveReward(const GiveRewardEvent& event);

  Handle<IEventService> eventService;
  std::map<std::string, Handle<IRewardProvider>> providers;
};

}  // namespace Orvane::Backend
