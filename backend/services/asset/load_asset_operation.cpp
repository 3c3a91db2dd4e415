#include "backend/services/asset/load_asset_operation.h"

#include "backend/foundation/bridge/asset_bundle.h"

namespace Orvane::Backend {

void AssetLoad::Initialize(std::shared_ptr<IBundle> openBundle, std::string name) {
  bundle = std::move(openBundle);
  assetName = std::move(name);
}

Routine AssetLoad::LoadFromBundle() {
  AsyncOperation<>& operation = *Operation();
  if (!bundle || assetName.empty()) co_return operation.Abort("Invalid asset or bundle");

  const auto arrived = std::make_shared<Future<std::shared_ptr<Asset>>>();
  std::exchange(bundle, nullptr)->LoadAssetAsync<Asset>(assetName, [arrived](std::shared_ptr<Asset> loaded) {
    arrived->SetValue(std::move(loaded));
  });
  while (!arrived->HasValue()) co_yield NextFrame{};

  if (!Deliver(arrived->Value())) operation.Abort("Asset `" + assetName + "` failed to load correctly");
}

}  // namespace Orvane::Backend
