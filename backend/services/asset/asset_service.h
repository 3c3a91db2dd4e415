// Loads assets by reference: finds each in the catalog, opens its bundle (downloading it first if need be), loads the
// asset and lets the bundle go.
//
//   assetService->Load<Template>(popup, {this, &Shop::Show}, {this, &Shop::GiveUp});
//
// Every load waits for a signed-in user and for the end of the run's first Update(), which a scene change sends. What
// must work before that, such as the login scene, refers to its assets directly.
#pragma once

#include <memory>
#include <string>

#include "backend/foundation/async/promise.h"
#include "backend/foundation/service/service_config.h"
#include "backend/foundation/service/updatable_service.h"
#include "backend/foundation/utility/caches.h"
#include "backend/foundation/utility/throttled_function.h"
#include "backend/services/asset/asset_reference.h"
#include "backend/services/asset/load_asset_operation.h"

namespace Orvane::Backend {

class AssetService;
class AsyncCallFactory;
class IAssetLoader;
class IAssetLocator;
class IStorageService;

class IAssetService {
 public:
  virtual ~IAssetService() = default;

  // T is an Asset: a Template, a Sprite, a configuration. While someone holds the operation of a finished load, that
  // same operation is the answer, and its callbacks run at once.
  template <class T>
  IAsyncOperation<std::shared_ptr<T>> Load(const AssetReference& asset) {
    return std::static_pointer_cast<LoadAssetOperation<T>>(Start(asset, std::make_shared<LoadAssetOperation<T>>()));
  }

  // Calls one of the two, once.
  template <class T>
  void Load(const AssetReference& asset, Callback<void(const std::shared_ptr<T>&)> successCallback,
            Callback<> failureCallback = nullptr) {
    const auto load = Load<T>(asset);
    load->OnSuccess([successCallback, result = load->Result()] { successCallback(result->Value()); });
    load->OnFail([failureCallback] { failureCallback(); });
  }

  // Keeps a bundle open between loads; each opening needs its closing. Both throw std::out_of_range for a name that is
  // not in the catalog.
  virtual void OpenBundle(const std::string& name) = 0;
  virtual void CloseBundle(const std::string& name) = 0;

 private:
  // Gives `fresh`, or a finished load of the same class.
  virtual std::shared_ptr<AssetLoad> Start(const AssetReference& asset, std::shared_ptr<AssetLoad> fresh) = 0;
};

class AssetServiceConfig final : public RemoteBackendServiceConfig<AssetServiceConfig, AssetService> {
 public:
  static void Describe(Type<AssetServiceConfig>& type);

  const std::string& PlatformName() const { return platformName; }
  void InstallBindings(Container& container) override;

 private:
  std::string platformName;
};

class AssetService final : public AbstractService<AssetServiceConfig>, public IAssetService, public IUpdatableService {
 public:
  static void Describe(Type<AssetService>& type);
  explicit AssetService(Clock& clock);

  void OpenBundle(const std::string& name) override;
  void CloseBundle(const std::string& name) override;

  // Asks the server what changed in the catalog; null when it was asked less than a quarter of an hour ago.
  IAsyncOperation<> Update() override { return updateFunction.Invoke(); }

 private:
  std::shared_ptr<AssetLoad> Start(const AssetReference& asset, std::shared_ptr<AssetLoad> fresh) override;
  IAsyncOperation<> CheckAssets();
  void OnCheckEnded();

  Handle<Clock> clock;
  Handle<IAssetLocator> locator;
  Handle<IAssetLoader> loader;
  Handle<IStorageService> storage;
  Handle<AsyncCallFactory> callFactory;

  ThrottledFunction<IAsyncOperation<>> updateFunction;
  WeakCache<std::string, AssetLoad> cache;
  // Resolved when the first check has ended. If that failed, the catalog on the device has to do.
  Promise<> updateCache;
};

}  // namespace Orvane::Backend
