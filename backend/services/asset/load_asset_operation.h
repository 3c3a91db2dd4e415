// The loading of one asset from an open bundle. It fails when the bundle has no such asset, or one of another class.
#pragma once

#include <memory>
#include <string>

#include "backend/foundation/async/async_operation.h"
#include "engine/core/asset.h"

namespace Orvane::Backend {

class IBundle;

// What the asset service and its loader see of a LoadAssetOperation, whatever the asset's class.
class AssetLoad {
 public:
  virtual ~AssetLoad() = default;

  virtual IAsyncOperation<> Operation() = 0;
  // Before the operation runs.
  void Initialize(std::shared_ptr<IBundle> openBundle, std::string name);

 protected:
  Routine LoadFromBundle();

 private:
  // Completes the operation, unless the asset is null or of another class.
  virtual bool Deliver(const std::shared_ptr<Asset>& candidate) = 0;

  std::shared_ptr<IBundle> bundle;
  std::string assetName;
};

template <class T>
class LoadAssetOperation final : public AsyncOperation<std::shared_ptr<T>>, public AssetLoad {
 public:
  IAsyncOperation<> Operation() override { return this->shared_from_this(); }

 private:
  Routine Run() override { return LoadFromBundle(); }

  bool Deliver(const std::shared_ptr<Asset>& candidate) override {
    auto typed = std::dynamic_pointer_cast<T>(candidate);
    if (!typed) return false;
    this->Result()->SetValue(std::move(typed));
    this->Complete();
    return true;
  }
};

}  // namespace Orvane::Backend
