// Bundle files as the asset service sees them, behind interfaces that its tests can stand in for.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "backend/foundation/async/async_operation.h"
#include "engine/core/asset.h"

namespace Orvane::Backend {

class IBundle {
 public:
  virtual ~IBundle() = default;

  // Calls back in a later frame, with null when the bundle has no such asset or it is not a T.
  template <class T>
  void LoadAssetAsync(const std::string& assetName, Callback<void(std::shared_ptr<T>)> callback) {
    Load(assetName, [callback](std::shared_ptr<Asset> asset) { callback(std::dynamic_pointer_cast<T>(asset)); });
  }

  // What was loaded stays usable.
  virtual void Unload() = 0;
  // Destroys that too.
  virtual void UnloadAll() = 0;

 private:
  virtual void Load(const std::string& assetName, Callback<void(std::shared_ptr<Asset>)> callback) = 0;
};

class IAssetBundleFactory {
 public:
  virtual ~IAssetBundleFactory() = default;
  // Already queued. It fails, with no result, when the file cannot be loaded.
  virtual IAsyncOperation<std::shared_ptr<IBundle>> LoadFromFileAsync(const std::filesystem::path& path) = 0;
};

class EngineAssetBundleFactory final : public Object, public IAssetBundleFactory {
 public:
  static void Describe(Type<EngineAssetBundleFactory>& type);

  IAsyncOperation<std::shared_ptr<IBundle>> LoadFromFileAsync(const std::filesystem::path& path) override;

 private:
  Handle<AsyncOperationFactory> operationFactory;
};

}  // namespace Orvane::Backend
