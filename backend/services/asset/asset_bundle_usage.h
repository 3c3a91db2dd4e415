// Content's way to keep bundles open, for scenes that load much from them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/scene/component.h"

namespace Orvane::Backend {

class IAssetService;

// Names a bundle of content/bundles.yaml, which also says whether it is built in.
class BundleDescriptor final : public Asset {
 public:
  static void Describe(Type<BundleDescriptor>& type);

  const std::string& Name() const { return bundleName; }

 private:
  std::string bundleName;
};

// Holds its bundles open for as long as it exists.
class AssetBundleUsage final : public Component {
 public:
  static void Describe(Type<AssetBundleUsage>& type);

 private:
  void HandleCreated() override;
  void HandleDestroyed() override;

  Handle<IAssetService> assetService;
  std::vector<std::shared_ptr<BundleDescriptor>> bundles;
  // Those that did open: an unknown name stops the rest.
  std::vector<std::string> held;
};

}  // namespace Orvane::Backend
