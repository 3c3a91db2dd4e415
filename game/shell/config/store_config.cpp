/*
 * Registers the store's items and catalog path as remote configuration. An item's sku and tags
 * also get one-letter keys; its product is not registered at all.
 */
#include "game/shell/config/store_config.h"

#include "engine/graphics/sprite.h"

namespace Orvane::Solitaire {

void StoreItemSKU::Describe(Type<StoreItemSKU>& type) {
  type.Field("sku", &StoreItemSKU::sku).Key("s");
  type.Field("tags", &StoreItemSKU::tags).Key("t");
  type.Field("icon", &StoreItemSKU::icon);
}

ORVANE_TYPE(StoreConfig);
void StoreConfig::Describe(Type<StoreConfig>& type) {
  type.Base<ObservableAsset>()
      .Implements<Backend::IRemoteConfig>()
      .Field("items", &StoreConfig::items)
      .Field("databasePath", &StoreConfig::databasePath);
}

}  // namespace Orvane::Solitaire
