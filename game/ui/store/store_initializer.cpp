/*
 * Turns the catalog record into buyable entries under the content object. Creation starts a read
 * of the record at the configured path, and a configuration change starts another; the reply goes
 * to OnStoreData(), which replaces the old entries, looks up a product and icon for each item, and
 * ties the entry's button to Store::Buy().
 */
#include "game/ui/store/store_initializer.h"

#include "backend/services/storage/storage_service.h"
#include "backend/services/store/store_service.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "game/shell/config/store_config.h"
#include "game/ui/store/store.h"

namespace Orvane::Solitaire {

void StoreInitializer::StoreData::Describe(Type<StoreData>& type) { type.Field("i", &StoreData::items); }

ORVANE_TYPE(StoreInitializer);
void StoreInitializer::Describe(Type<StoreInitializer>& type) {
  type.Base<OVBehaviour>()
      .Inject(&StoreInitializer::container)
      .Inject(&StoreInitializer::storeConfig)
      .Inject(&StoreInitializer::storageService)
      .Inject(&StoreInitializer::storeService)
      .Field("itemTemplate", &StoreInitializer::itemTemplate)
      .Field("content", &StoreInitializer::content)
      .Field("store", &StoreInitializer::store)
      .Field("iconSprites", &StoreInitializer::iconSprites)
      .Field("decorators", &StoreInitializer::decorators);
}

void StoreInitializer::HandleCreated() {
  // Ready before the first read starts, since OnStoreData() looks icons up in this map.
  sprites = IconsByName(iconSprites);
  storeConfig->Subscribe({this, &StoreInitializer::OnStoreConfigChanged});
  // The first fill does not wait for a change of the configuration.
  OnStoreConfigChanged();
}

void StoreInitializer::HandleDestroyed() {
  storeConfig->Unsubscribe({this, &StoreInitializer::OnStoreConfigChanged});
  OVBehaviour::HandleDestroyed();
}

void StoreInitializer::OnStoreConfigChanged() {
  const auto read = storageService->Load<std::optional<StoreData>>(storeConfig->databasePath);
  operation = read;
  read->OnSuccess({this, [this, read] {
                     if (read != operation) return;
                     operation = nullptr;
                     OnStoreData(read->Result()->Value());
                   }});
}

void StoreInitializer::OnStoreData(const std::optional<StoreData>& data) {
  // A missing record leaves the entries already shown in place; they are destroyed only once there
  // is a record to replace them.
  if (!data) return Log::Warning("There is no store at '{}'", storeConfig->databasePath);
  storeData = *data;
  content->DestroyChildren();
  // A copy on purpose: FindProductAndIcon() writes the product and icon into it, and the button's
  // callback keeps that completed sku for Buy(), while storeData stays as it was read.
  for (StoreItemSKU sku : storeData.items) {
    if (!FindProductAndIcon(sku, *storeService, sprites)) continue;
    SceneObject& entry = Instantiate(*container, *itemTemplate, content);
    entry.SetActive(true);
    entry.GetComponent<StoreItem>()->Initialize(sku, decorators);
    entry.GetComponentInChildren<Button>()->onClick += {this, [this, sku] { store->Buy(sku); }};
  }
}

}  // namespace Orvane::Solitaire
