// Sells the catalog's products for money, one purchase at a time. The catalog comes through the asset service, so it
// is empty until the first scene change is over.
#pragma once

#include <memory>
#include <string>

#include "backend/foundation/async/async_operation.h"
#include "backend/foundation/service/service_config.h"
#include "backend/services/store/store_sku.h"

namespace Orvane::Backend {

class IAssetService;
class IPurchaseProvider;
class StoreRewardHandler;
class StoreService;

class IStoreService {
 public:
  virtual ~IStoreService() = default;

  // By GenericID; null when there is none.
  virtual std::shared_ptr<const IProduct> FindProduct(const std::string& sku) const = 0;
  // Succeeds after the product has been awarded, and is canceled when the player declines. It may have ended already.
  // Its message says what happened for the log; what the player reads is the caller's to word.
  virtual IAsyncOperation<> Purchase(const std::string& sku) = 0;
  // Has the store report again what was paid for but never awarded, as it does by itself at every start.
  virtual void RestorePurchases() = 0;
};

class StoreServiceConfig final : public RemoteBackendServiceConfig<StoreServiceConfig, StoreService> {
 public:
  static void Describe(Type<StoreServiceConfig>& type);

  void InstallBindings(Container& container) override;

  // The root StoreSKUList.
  AssetReference skus;
  std::shared_ptr<StoreRewardHandler> rewardHandler;
};

class StoreService final : public AbstractService<StoreServiceConfig>, public IStoreService {
 public:
  static void Describe(Type<StoreService>& type);

  std::shared_ptr<const IProduct> FindProduct(const std::string& sku) const override;
  IAsyncOperation<> Purchase(const std::string& sku) override;
  void RestorePurchases() override;

 private:
  void LoadCatalog(IAssetService& assetService);
  void OnCatalogLoaded(const std::shared_ptr<StoreSKUList>& list);

  Handle<IPurchaseProvider> provider;
};

}  // namespace Orvane::Backend
