// The returning player's bonus. The server keeps the streak and decides whether today's reward waits; the service asks
// it, keeps the list of daily rewards in a local cache that changes only when the server's list is newer, and collects
// today's reward. The collection is a claim (see reward_claims.h): the reward is given once however the game dies or
// the answer is lost, also by a later start, and the popup only shows it. A failed call, a reply that says nothing
// waits, or a collection whose reply holds no reward all end in the caller's onFail; a claim whose call failed is
// asked again, and its reward given, by itself.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "backend/foundation/events/game_event.h"
#include "backend/foundation/service/service_config.h"
#include "backend/services/functions/async_call.h"
#include "backend/services/reward/reward.h"

namespace Orvane::Backend {
template <class T>
class LocalStorage;
}

namespace Orvane::Solitaire {

class RetentionBonusService;
class RewardClaims;

class RetentionBonusServiceConfig final
    : public Backend::RemoteBackendServiceConfig<RetentionBonusServiceConfig, RetentionBonusService> {
 public:
  static void Describe(Type<RetentionBonusServiceConfig>& type);
  void InstallBindings(Container& container) override;

  bool enabled = false;
};

struct RetentionBonusCache {
  static void Describe(Type<RetentionBonusCache>& type);

  std::int64_t LastUpdateTime() const { return lastUpdateTime; }
  // A copy, so that callers cannot change the cache.
  std::vector<Backend::Reward> GetRewards() const { return rewards; }
  void Update(std::int64_t time, std::vector<Backend::Reward> list);

  std::int64_t lastUpdateTime = 0;
  std::vector<Backend::Reward> rewards;
};

class FetchRetentionBonus final : public Backend::AsyncCall<FetchRetentionBonus> {
 public:
  static void Describe(Type<FetchRetentionBonus>& type);
  std::string GetCallURL() const override { return "retentionbonus/query"; }

  std::int64_t LastUpdateTime() const { return lastUpdateTime; }
  const std::vector<Backend::Reward>& Rewards() const { return rewards; }
  int WinningIndex() const { return streak; }
  bool Available() const { return available; }

  // The cached list's time, sent as "t".
  std::int64_t cachedTime = 0;

 private:
  void AddArguments(Backend::CallArguments& arguments) const override;

  std::int64_t lastUpdateTime = 0;
  std::vector<Backend::Reward> rewards;
  int streak = 0;
  bool available = false;
};

class CollectRetentionBonus final : public Backend::AsyncCall<CollectRetentionBonus> {
 public:
  static void Describe(Type<CollectRetentionBonus>& type);
  std::string GetCallURL() const override { return "retentionbonus/collect"; }

  const std::optional<Backend::Reward>& Reward() const { return reward; }

 private:
  std::optional<Backend::Reward> reward;
};

// Asks for the returning-bonus popup; `callback` runs when it is done, shown or not.
struct ShowRetentionBonusEvent : Backend::IGameEvent {
  Callback<> callback;
};

class IRetentionBonusService {
 public:
  using OnRewards = std::function<void(std::vector<Backend::Reward> rewards, int winningIndex)>;
  using OnReward = std::function<void(const Backend::Reward& reward)>;

  virtual ~IRetentionBonusService() = default;

  virtual bool Enabled() const = 0;
  // onFail may be empty.
  virtual void FetchRewards(OnRewards onSuccess, std::function<void()> onFail) = 0;
  // onSuccess hears the reward once it has been given.
  virtual void CollectReward(OnReward onSuccess, std::function<void()> onFail) = 0;
};

class RetentionBonusService final : public Backend::AbstractService<RetentionBonusServiceConfig>,
                                    public IRetentionBonusService {
 public:
  static void Describe(Type<RetentionBonusService>& type);

  bool Enabled() const override { return Config().enabled; }
  void FetchRewards(OnRewards onSuccess, std::function<void()> onFail) override;
  void CollectReward(OnReward onSuccess, std::function<void()> onFail) override;

 private:
  void Initialize();

  Handle<Backend::AsyncCallFactory> callFactory;
  Handle<RewardClaims> claims;
  Handle<Backend::LocalStorage<RetentionBonusCache>> cache;
};

}  // namespace Orvane::Solitaire
