/*
 * Lets content name bundles and keeps them open for a component's lifetime. Creation opens the
 * listed bundles and records each, and destruction closes the recorded ones, so opens and closes
 * stay balanced.
 */
#include "backend/services/asset/asset_bundle_usage.h"

#include <nlohmann/json.hpp>

#include "backend/services/asset/asset_service.h"
#include "engine/core/types/serialization.h"

namespace Orvane::Backend {
namespace {

// Never reads the descriptor itself: it is only the place where the content build can check the name.
bool CheckBundleName(BundleDescriptor&, const Json& json, ReadContext& context) {
  // JSON that is not an object has no such key, so it passes unchecked, as does a name that is not
  // text.
  const auto name = json.find("bundleName");
  if (name != json.end() && name->is_string()) context.CheckName(NameKind::Bundle, name->get<std::string>());
  return false;
}

}  // namespace

ORVANE_TYPE(BundleDescriptor);
void BundleDescriptor::Describe(Type<BundleDescriptor>& type) {
  type.Base<Asset>().Field("bundleName", &BundleDescriptor::bundleName).Shorthand(&CheckBundleName);
}

ORVANE_TYPE(AssetBundleUsage);
void AssetBundleUsage::Describe(Type<AssetBundleUsage>& type) {
  type.Base<Component>().Inject(&AssetBundleUsage::assetService).Field("bundles", &AssetBundleUsage::bundles);
}

void AssetBundleUsage::HandleCreated() {
  for (const auto& bundle : bundles) {
    if (!bundle) continue;
    assetService->OpenBundle(bundle->Name());
    // Recorded only once OpenBundle() has returned, so a bundle whose opening throws is not closed
    // later. One listed twice is opened and closed twice.
    held.push_back(bundle->Name());
  }
}

void AssetBundleUsage::HandleDestroyed() {
  if (!assetService) return;
  // The list is emptied first, so a second call would close nothing again.
  for (const std::string& name : std::exchange(held, {})) assetService->CloseBundle(name);
}

}  // namespace Orvane::Backend
