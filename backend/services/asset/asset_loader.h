// Takes a located asset out of its bundle, which it holds open for just that long.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/services/asset/asset_catalog.h"
#include "backend/services/asset/load_asset_operation.h"

namespace Orvane::Backend {

class IBundleLoader;

class IAssetLoader {
 public:
  virtual ~IAssetLoader() = default;

  // Runs the load, or fails it.
  virtual void Load(const std::shared_ptr<AssetLoad>& load, const std::optional<AssetInfo>& info) = 0;
  virtual void OpenBundle(const std::string& name) = 0;
  virtual void CloseBundle(const std::string& name) = 0;
};

class StorageAssetLoader final : public Object, public IAssetLoader {
 public:
  static void Describe(Type<StorageAssetLoader>& type);

  void Load(const std::shared_ptr<AssetLoad>& load, const std::optional<AssetInfo>& info) override;
  void OpenBundle(const std::string& name) override;
  void CloseBundle(const std::string& name) override;

 private:
  Handle<AsyncOperationFactory> operationFactory;
  Handle<IBundleLoader> bundleLoader;
};

}  // namespace Orvane::Backend
