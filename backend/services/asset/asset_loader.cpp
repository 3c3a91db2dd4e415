#include "backend/services/asset/asset_loader.h"

#include "backend/foundation/async/operation_factory.h"
#include "backend/services/asset/bundle_loader.h"

namespace Orvane::Backend {

ORVANE_TYPE(StorageAssetLoader);
void StorageAssetLoader::Describe(Type<StorageAssetLoader>& type) {
  type.Implements<IAssetLoader>()
      .Inject(&StorageAssetLoader::operationFactory)
      .Inject(&StorageAssetLoader::bundleLoader);
}

void StorageAssetLoader::Load(const std::shared_ptr<AssetLoad>& load, const std::optional<AssetInfo>& info) {
  const IAsyncOperation<> operation = load->Operation();
  if (!info) return operation->Abort("Unable to locate requested asset information.");

  IAsyncOperation<std::shared_ptr<IBundle>> opening;
  try {
    opening = bundleLoader->LoadBundle(info->bundleName);
  } catch (const std::out_of_range& unknownBundle) {
    return operation->Abort(unknownBundle.what());
  }

  const AsyncOperation<>::Outcome release(this, [this, name = info->bundleName] { CloseBundle(name); });
  operation->OnSuccess(release);
  operation->OnFail(release);
  opening->Result()->WithValue(
      [load, name = info->name](const std::shared_ptr<IBundle>& bundle) { load->Initialize(bundle, name); });
  operation->WaitFor(opening);
  operationFactory->Run(operation);
}

void StorageAssetLoader::OpenBundle(const std::string& name) { bundleLoader->LoadBundle(name); }

void StorageAssetLoader::CloseBundle(const std::string& name) { bundleLoader->UnloadBundle(name); }

}  // namespace Orvane::Backend
