/*
 * Fetches and collects the returning player's bonus through two separate paths. FetchRewards is a
 * plain call that sends the cached list's time and answers from the cache, refreshed first if the
 * reply is newer. CollectReward goes through RewardClaims under the kind that Initialize
 * registers. The registered reader and the caller's callback both take the reward from the answer
 * with RewardIn, so what is shown and what is given agree.
 */
#include "game/features/retention_bonus/retention_bonus_service.h"

#include <nlohmann/json.hpp>

#include "backend/services/local/local_storage.h"
#include "backend/services/storage/storage_service.h"
#include "engine/core/container.h"
#include "engine/core/types/serialization.h"
#include "game/shell/rewards/reward_claims.h"
#include "game/shell/rewards/reward_source.h"

namespace Orvane::Solitaire {
namespace {

// Initialize and CollectReward must use the same kind, since it ties a claim to the reader
// registered for its answer.
constexpr const char* kClaimKind = "returning bonus";

std::optional<Backend::Reward> RewardIn(const Json& answer) {
  // An answer that is no object, lacks "r" or holds a null there means no reward. The tests run in
  // this order because reading a missing key with at() would throw.
  if (!answer.is_object() || !answer.contains("r") || answer.at("r").is_null()) return std::nullopt;
  return FromJson<Backend::Reward>(answer.at("r"));
}

}  // namespace

ORVANE_TYPE(RetentionBonusServiceConfig);
void RetentionBonusServiceConfig::Describe(Type<RetentionBonusServiceConfig>& type) {
  type.Base<RemoteBackendServiceConfig>().Field("enabled", &RetentionBonusServiceConfig::enabled);
}

void RetentionBonusServiceConfig::InstallBindings(Container& container) {
  container.Bind<Backend::LocalStorage<RetentionBonusCache>>().FromMethod([](Container& source) {
    return source.Resolve<Backend::IStorageService>()->GetLocalStorage<RetentionBonusCache>();
  });
}

ORVANE_TYPE(RetentionBonusCache);
void RetentionBonusCache::Describe(Type<RetentionBonusCache>& type) {
  type.Field("lastUpdateTime", &RetentionBonusCache::lastUpdateTime).Key("l");
  type.Field("rewards", &RetentionBonusCache::rewards).Key("r");
}

void RetentionBonusCache::Update(std::int64_t time, std::vector<Backend::Reward> list) {
  // Time and list change together: the time is what the next fetch reports as already held, so it
  // must belong to the stored list.
  lastUpdateTime = time;
  rewards = std::move(list);
}

ORVANE_TYPE(FetchRetentionBonus);
void FetchRetentionBonus::Describe(Type<FetchRetentionBonus>& type) {
  type.Base<AsyncCall>();
  type.Field("lastUpdateTime", &FetchRetentionBonus::lastUpdateTime).Key("l");
  type.Field("rewards", &FetchRetentionBonus::rewards).Key("r");
  type.Field("streak", &FetchRetentionBonus::streak).Key("s");
  type.Field("available", &FetchRetentionBonus::available).Key("a");
}

void FetchRetentionBonus::AddArguments(Backend::CallArguments& arguments) const { arguments.Set("t", cachedTime); }

ORVANE_TYPE(CollectRetentionBonus);
void CollectRetentionBonus::Describe(Type<CollectRetentionBonus>& type) {
  type.Base<AsyncCall>();
  type.Field("reward", &CollectRetentionBonus::reward).Key("r");
}

ORVANE_TYPE(ShowRetentionBonusEvent);

ORVANE_TYPE(RetentionBonusService);
void RetentionBonusService::Describe(Type<RetentionBonusService>& type) {
  // Initialize is injected as a method, so the container runs it; it relies on claims being set by
  // then.
  type.Base<AbstractService>()
      .Implements<IRetentionBonusService>()
      .Inject(&RetentionBonusService::callFactory)
      .Inject(&RetentionBonusService::claims)
      .Inject(&RetentionBonusService::cache)
      .Inject(&RetentionBonusService::Initialize);
}

void RetentionBonusService::Initialize() {
  claims->Register(kClaimKind, RewardSource::ReturningBonus, [](const Json& answer) {
    std::vector<Backend::Reward> rewards;
    // Without a reward the list stays empty, and the claim has nothing to give.
    if (const auto reward = RewardIn(answer)) rewards.push_back(*reward);
    return rewards;
  });
}

void RetentionBonusService::FetchRewards(OnRewards onSuccess, std::function<void()> onFail) {
  const std::shared_ptr<FetchRetentionBonus> call = callFactory->Create<FetchRetentionBonus>();
  // The time is captured by value, so the reply is compared with what this call sent, even if
  // another reply has updated the cache meanwhile.
  const std::int64_t cachedTime = call->cachedTime = cache->Value().LastUpdateTime();
  call->Execute({this,
                 [this, cachedTime, onSuccess, onFail](FetchRetentionBonus& reply) {
                   // With 100 cached, a reply stamped 100 leaves the list alone and one stamped
                   // 120 replaces and saves it. This comes before the availability test, so a
                   // reply without a waiting bonus still refreshes the cache.
                   if (cachedTime < reply.LastUpdateTime()) {
                     cache->Value().Update(reply.LastUpdateTime(), reply.Rewards());
                     cache->Save();
                   }
                   if (!reply.Available()) {
                     if (onFail) onFail();
                     return;
                   }
                   // The list comes from the cache because the reply's own is used only when
                   // newer. Unlike onFail, onSuccess is called without a test and must be set.
                   onSuccess(cache->Value().GetRewards(), reply.WinningIndex());
                 }})
      ->OnFail({this, [onFail] {
                  if (onFail) onFail();
                }});
}

// A reply that holds no reward has given nothing.
void RetentionBonusService::CollectReward(OnReward onSuccess, std::function<void()> onFail) {
  claims->Claim(kClaimKind, "retentionbonus/collect")
      .Then(
          this,
          [onSuccess, onFail](const Json& answer) {
            if (const auto reward = RewardIn(answer)) return onSuccess(*reward);
            if (onFail) onFail();
          },
          [onFail](const std::exception_ptr&) {
            if (onFail) onFail();
          });
}

}  // namespace Orvane::Solitaire
