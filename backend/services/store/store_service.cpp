/*
 * Wires the store together and forwards its calls to an injected purchase provider. Injection also
 * runs LoadCatalog, whose load ends in OnCatalogLoaded, and that hands the flattened product list
 * to the provider. The service keeps no products itself, so what FindProduct or Purchase answers
 * before the catalog has arrived is up to the provider.
 */
#include "backend/services/store/store_service.h"

#include "backend/services/asset/asset_service.h"
#include "backend/services/store/platform_purchase_provider.h"
#include "backend/services/store/store_reward_handler.h"
#include "engine/core/container.h"
#include "engine/core/log.h"

namespace Orvane::Backend {

ORVANE_TYPE(StoreServiceConfig);
void StoreServiceConfig::Describe(Type<StoreServiceConfig>& type) {
  type.Base<RemoteBackendServiceConfig>()
      .Field("skus", &StoreServiceConfig::skus)
      .Field("rewardHandler", &StoreServiceConfig::rewardHandler);
}

void StoreServiceConfig::InstallBindings(Container& container) {
  container.Bind<IPurchaseProvider>().To<PlatformPurchaseProvider>().For<StoreService>();
  container.Bind<IRewardHandler>().For<AbstractPurchaseProvider>().FromMethod([this](Container& injector) {
    // A configured handler is copied, so that injection fills the copy and not the asset that the
    // config refers to. Without one, a plain StoreRewardHandler is made.
    const auto handler = rewardHandler ? CopyAsset(*rewardHandler) : CreateAsset<StoreRewardHandler>();
    injector.Inject(*handler);
    return handler;
  });
}

ORVANE_TYPE(StoreService);
void StoreService::Describe(Type<StoreService>& type) {
  type.Base<AbstractService>()
      .Implements<IStoreService>()
      .Inject(&StoreService::provider)
      .Inject(&StoreService::LoadCatalog);
}

void StoreService::LoadCatalog(IAssetService& assetService) {
  // The id is captured by value, as the failure callback may run after this method has returned.
  assetService.Load<StoreSKUList>(Config().skus, {this, &StoreService::OnCatalogLoaded}, [id = Config().skus.GUID()] {
    Log::Error("Cannot load the store's catalog '{}'", id);
  });
}

void StoreService::OnCatalogLoaded(const std::shared_ptr<StoreSKUList>& list) {
  Log::Guard("Cannot open the store", [&] { provider->Initialize(list->EnumerateItems()); });
}

std::shared_ptr<const IProduct> StoreService::FindProduct(const std::string& sku) const {
  return provider->FindProduct(sku);
}

IAsyncOperation<> StoreService::Purchase(const std::string& sku) { return provider->Purchase(sku); }

void StoreService::RestorePurchases() { provider->RestorePurchases(); }

}  // namespace Orvane::Backend
