// What the store shows, and where in the database its catalog lies. Remote configuration may rewrite both.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/foundation/service/remote_config.h"

namespace Orvane {
class Sprite;
}

namespace Orvane::Backend {
class IProduct;
}

namespace Orvane::Solitaire {

// Flags.
enum class StoreItemTag { None = 0, BestValue = 1, MostPopular = 2 };
ORVANE_ENUM(StoreItemTag, None, BestValue, MostPopular)

struct StoreItemSKU {
  static void Describe(Type<StoreItemSKU>& type);

  std::string sku;
  StoreItemTag tags = StoreItemTag::None;
  // Neither is stored: a store fills them in as it shows the item.
  std::shared_ptr<Sprite> icon;
  std::shared_ptr<const Backend::IProduct> product;
};

class StoreConfig final : public Backend::ObservableAsset<StoreConfig>, public Backend::IRemoteConfig {
 public:
  static void Describe(Type<StoreConfig>& type);

  std::vector<StoreItemSKU> items;
  std::string databasePath = "stores/default";
};

}  // namespace Orvane::Solitaire
