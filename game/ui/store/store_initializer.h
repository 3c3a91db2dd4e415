// Fills a Store with an entry for each item of the catalog record in the cloud database, and fills it afresh when the
// configuration names another record. An item whose product the store does not sell is logged and gets no entry.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "backend/foundation/async/async_operation.h"
#include "backend/foundation/bridge/ov_behaviour.h"
#include "game/ui/store/store_item.h"

namespace Orvane {
class Container;
}

namespace Orvane::Backend {
class IStorageService;
class IStoreService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class Store;
class StoreConfig;

class StoreInitializer : public Backend::OVBehaviour {
 public:
  // A store record, of which only the items count here.
  struct StoreData {
    static void Describe(Type<StoreData>& type);

    std::vector<StoreItemSKU> items;
  };

  static void Describe(Type<StoreInitializer>& type);

 protected:
  void HandleCreated() override;
  void HandleDestroyed() override;

 private:
  void OnStoreConfigChanged();
  void OnStoreData(const std::optional<StoreData>& data);

  Handle<Container> container;
  Handle<StoreConfig> storeConfig;
  Handle<Backend::IStorageService> storageService;
  Handle<Backend::IStoreService> storeService;

  // Copied for each entry.
  Handle<SceneObject> itemTemplate;
  Handle<SceneObject> content;
  Handle<Store> store;
  std::vector<std::shared_ptr<Sprite>> iconSprites;
  std::vector<std::shared_ptr<StoreItemDecorator>> decorators;

  StoreIcons sprites;
  // The latest read; an earlier one that ends later is ignored.
  Backend::IAsyncOperation<std::optional<StoreData>> operation;
  StoreData storeData;
};

}  // namespace Orvane::Solitaire
