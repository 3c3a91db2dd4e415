#include "backend/services/asset/asset_service.h"

#include <algorithm>

#include "backend/foundation/utility/platform.h"
#include "backend/services/asset/asset_loader.h"
#include "backend/services/asset/asset_locator.h"
#include "backend/services/asset/bundle_loader.h"
#include "backend/services/functions/async_call.h"
#include "backend/services/storage/storage_service.h"

namespace Orvane::Backend {
namespace {

constexpr std::int64_t kCheckPeriodSeconds = 900;

struct UpdateAssets : AsyncCall<UpdateAssets> {
  static void Describe(Type<UpdateAssets>& type) {
    type.Base<AsyncCall>();
    type.Field("assets", &UpdateAssets::assets).Key("a");
    type.Field("bundles", &UpdateAssets::bundles).Key("b");
  }
  std::string GetCallURL() const override { return "assets/check"; }

  std::vector<AssetInfo> assets;
  std::vector<BundleInfo> bundles;
};

bool CanStandIn(AssetLoad& earlier, const AssetLoad& wanted) {
  return typeid(earlier) == typeid(wanted) && earlier.Operation()->State() == OperationState::Completed;
}

template <class Cache, class Entry>
void Store(LocalStorage<Cache>& cache, const std::vector<Entry>& entries, std::int64_t now) {
  if (entries.empty()) return;
  cache.Value().Update(entries, now);
  cache.Save();
}

}  // namespace

ORVANE_TYPE(AssetServiceConfig);
void AssetServiceConfig::Describe(Type<AssetServiceConfig>& type) {
  type.Base<RemoteBackendServiceConfig>().Field("platformName", &AssetServiceConfig::platformName);
}

void AssetServiceConfig::InstallBindings(Container& container) {
  platformName = PlatformUtility::GetPlatformString();
  container.Bind<IAssetLocator>().To<StorageAssetLocator>();
  container.Bind<IAssetLoader>().To<StorageAssetLoader>();
  container.Bind<IBundleLoader>().To<StorageBundleLoader>();
  container.Bind<IAssetBundleFactory>().To<EngineAssetBundleFactory>();
}

ORVANE_TYPE(AssetService);
void AssetService::Describe(Type<AssetService>& type) {
  type.Base<AbstractService>()
      .Implements<IAssetService, IUpdatableService>()
      .Constructor<Clock&>()
      .Inject(&AssetService::locator)
      .Inject(&AssetService::loader)
      .Inject(&AssetService::storage)
      .Inject(&AssetService::callFactory);
}

AssetService::AssetService(Clock& clock)
    : clock(&clock), updateFunction(clock, kCheckPeriodSeconds, {this, &AssetService::CheckAssets}, nullptr) {}

void AssetService::OpenBundle(const std::string& name) { loader->OpenBundle(name); }

void AssetService::CloseBundle(const std::string& name) { loader->CloseBundle(name); }

std::shared_ptr<AssetLoad> AssetService::Start(const AssetReference& asset, std::shared_ptr<AssetLoad> fresh) {
  const std::shared_ptr<AssetLoad> earlier = cache.Get(asset.GUID());
  if (earlier && CanStandIn(*earlier, *fresh)) return earlier;

  cache.Add(asset.GUID(), fresh);
  updateCache.Then(this, [this, fresh, guid = asset.GUID()] {
    const auto load = [this, fresh](const std::optional<AssetInfo>& info) { loader->Load(fresh, info); };
    locator->Locate(guid)->WithValue({this, load});
  });
  return fresh;
}

IAsyncOperation<> AssetService::CheckAssets() {
  const auto assets = storage->GetLocalStorage<AssetCache>();
  const auto bundles = storage->GetLocalStorage<BundleCache>();
  const auto storeChanges = [assets, bundles, now = clock->UnixSeconds()](const UpdateAssets& reply) {
    Store(*assets, reply.assets, now);
    Store(*bundles, reply.bundles, now);
  };

  const auto check = callFactory->Create<UpdateAssets>()->Execute({this, storeChanges});
  check->Set("platform", Config().PlatformName());
  check->Set("ts", std::max(assets->Value().lastUpdated, bundles->Value().lastUpdated));
  check->OnSuccess({this, &AssetService::OnCheckEnded});
  check->OnFail({this, &AssetService::OnCheckEnded});
  return check;
}

void AssetService::OnCheckEnded() {
  if (updateCache.IsPending()) updateCache.Resolve();
}

}  // namespace Orvane::Backend
