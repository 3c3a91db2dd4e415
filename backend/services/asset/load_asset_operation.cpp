#include "backend/services/asset/load_asset_operation.h"

#include "backend/foundation/bridge/asset_bundle.h"
#include "engine/content/template.h"

namespace Orvane::Backend {

void AssetLoad::Initialize(std::shared_ptr<IBundle> openBundle, std::string name) {
  bundle = std::move(openBundle);
  assetName = std::move(name);
}

bool AssetLoad::HasAsset() const {
  const std::shared_ptr<Asset> loaded = asset.lock();
  const auto* asTemplate = dynamic_cast<const Template*>(loaded.get());
  return asTemplate ? asTemplate->Exists() : loaded != nullptr;
}

Routine AssetLoad::LoadFromBundle() {
  AsyncOperation<>& operation = *Operation();
  if (!bundle || assetName.empty()) co_return operation.Abort("Invalid asset or bundle");

  const auto arrived = std::make_shared<Future<std::shared_ptr<Asset>>>();
  std::exchange(bundle, nullptr)->LoadAssetAsync<Asset>(assetName, [arrived](std::shared_ptr<Asset> loaded) {
    arrived->SetValue(std::move(loaded));
  });
  while (!arrived->HasValue()) co_yield NextFrame{};

  // Noted first, so that a success handler which asks for the same asset gets this operation.
  asset = arrived->Value();
  if (Deliver(arrived->Value())) co_return;
  asset.reset();
  operation.Abort("Asset `" + assetName + "` failed to load correctly");
}

}  // namespace Orvane::Backend
