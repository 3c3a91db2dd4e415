#include "game/features/retention_bonus/retention_bonus_service.h"

#include "backend/services/local/local_storage.h"
#include "backend/services/storage/storage_service.h"
#include "engine/core/container.h"

namespace Orvane::Solitaire {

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
  type.Base<AbstractService>()
      .Implements<IRetentionBonusService>()
      .Inject(&RetentionBonusService::callFactory)
      .Inject(&RetentionBonusService::cache);
}

void RetentionBonusService::FetchRewards(OnRewards onSuccess, std::function<void()> onFail) {
  const std::shared_ptr<FetchRetentionBonus> call = callFactory->Create<FetchRetentionBonus>();
  const std::int64_t cachedTime = call->cachedTime = cache->Value().LastUpdateTime();
  call->Execute({this,
                 [this, cachedTime, onSuccess, onFail](FetchRetentionBonus& reply) {
                   if (cachedTime < reply.LastUpdateTime()) {
                     cache->Value().Update(reply.LastUpdateTime(), reply.Rewards());
                     cache->Save();
                   }
                   if (!reply.Available()) {
                     if (onFail) onFail();
                     return;
                   }
                   onSuccess(cache->Value().GetRewards(), reply.WinningIndex());
                 }})
      ->OnFail({this, [onFail] {
                  if (onFail) onFail();
                }});
}

// A reply that holds no reward has given nothing.
void RetentionBonusService::CollectReward(OnReward onSuccess, std::function<void()> onFail) {
  callFactory->Create<CollectRetentionBonus>()
      ->Execute({this,
                 [onSuccess, onFail](CollectRetentionBonus& reply) {
                   if (reply.Reward()) return onSuccess(*reply.Reward());
                   if (onFail) onFail();
                 }})
      ->OnFail({this, [onFail] {
                  if (onFail) onFail();
                }});
}

}  // namespace Orvane::Solitaire
