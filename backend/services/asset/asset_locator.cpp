#include "backend/services/asset/asset_locator.h"

#include "backend/services/config/config_service.h"
#include "backend/services/storage/storage_service.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Orvane::Backend {

ORVANE_TYPE(StorageAssetLocator);
void StorageAssetLocator::Describe(Type<StorageAssetLocator>& type) {
  type.Implements<IAssetLocator>().Inject(&StorageAssetLocator::configService).Inject(&StorageAssetLocator::Initialize);
}

void StorageAssetLocator::Initialize(IStorageService& storage) { cache = storage.GetLocalStorage<AssetCache>(); }

std::shared_ptr<IAssetLocator::Location> StorageAssetLocator::Locate(const std::string& guid) {
  const auto location = std::make_shared<Location>();
  const auto settle = [this, location, guid](const std::string& substitute) {
    location->SetValue(Find(guid, substitute));
  };
  configService->Query("Asset__" + ReplaceAll(guid, "/", "__"), guid)->WithValue({this, settle});
  return location;
}

std::optional<AssetInfo> StorageAssetLocator::Find(const std::string& guid, const std::string& substitute) const {
  const AssetInfo* entry = cache->Value().Find(substitute);
  if (!entry && substitute != guid) {
    Log::Warning("Unable to find substitute asset '{0}' for '{1}'", substitute, guid);
    entry = cache->Value().Find(guid);
  }
  return entry ? std::optional(*entry) : std::nullopt;
}

}  // namespace Orvane::Backend
