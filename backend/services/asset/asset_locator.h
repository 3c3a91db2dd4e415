// Finds an asset's catalog entry. The remote-configuration key "Asset__<id>", with "__" for each "/", may name another
// asset to take its place.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/foundation/async/future.h"
#include "backend/services/asset/asset_catalog.h"
#include "backend/services/local/local_storage.h"

namespace Orvane::Backend {

class IConfigService;
class IStorageService;

class IAssetLocator {
 public:
  using Location = Future<std::optional<AssetInfo>>;

  virtual ~IAssetLocator() = default;
  // Set once somebody has signed in: to none, for an id that is not in the catalog.
  virtual std::shared_ptr<Location> Locate(const std::string& guid) = 0;
};

class StorageAssetLocator final : public Object, public IAssetLocator {
 public:
  static void Describe(Type<StorageAssetLocator>& type);

  std::shared_ptr<Location> Locate(const std::string& guid) override;

 private:
  void Initialize(IStorageService& storage);
  std::optional<AssetInfo> Find(const std::string& guid, const std::string& substitute) const;

  Handle<IConfigService> configService;
  Handle<LocalStorage<AssetCache>> cache;
};

}  // namespace Orvane::Backend
