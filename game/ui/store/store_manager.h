// Shows every store: the primary one, from the catalog record in the cloud database, when the player asks for it or
// runs out of coins, and any other that a ShowStoreEvent brings. It lives on the player's canvas, so a store outlasts
// a scene change; the primary store's template is loaded afresh after each one.
#pragma once

#include <memory>
#include <optional>

#include "backend/foundation/async/async_operation.h"
#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/services/asset/asset_reference.h"
#include "game/ui/store/store_events.h"

namespace Orvane {
class Container;
}

namespace Orvane::Backend {
class IAssetService;
class IStorageService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class StoreConfig;

class StoreManager : public Backend::OVBehaviour {
 public:
  static void Describe(Type<StoreManager>& type);

  void ShowPrimaryStore();

 protected:
  void HandleCreated() override;
  void HandleDestroyed() override;

 private:
  void ReloadPrimaryStore();
  void OnStoreConfigChanged();
  void OnPrimaryStoreData(const std::optional<StoreData>& data);
  void OnPrimaryStoreFailed();
  void OnShowStore(const ShowStoreEvent& event);
  void Show(const std::shared_ptr<Template>& loaded, const StoreData& data, const Callback<>& callback);
  void ShowOverlay(bool shown);

  Handle<Container> container;
  Handle<StoreConfig> storeConfig;
  Handle<Backend::IStorageService> storageService;
  Handle<Backend::IAssetService> assetService;

  Backend::AssetReference primaryStoreTemplate;
  Handle<SceneObject> contents;
  // Takes the taps while a store's template and pictures load.
  Handle<SceneObject> overlay;
  // What the player reads when the catalog cannot be read.
  std::string unavailableMessage = "The store cannot be reached.\nPlease try again later.";

  Backend::IAsyncOperation<std::optional<StoreData>> primaryStoreData;
  Backend::IPromise<std::shared_ptr<Template>> primaryStore;
  bool followsConfig = false;
  bool primaryStoreAsked = false;
  int preparing = 0;
};

}  // namespace Orvane::Solitaire
