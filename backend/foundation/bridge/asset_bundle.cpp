/*
 * Opens bundle files in the background and hands them out behind IBundle. The factory queues an
 * operation for a path; its routine waits for the engine to open the file, then either wraps the
 * bundle and completes or fails with the engine's message. The wrapper forwards its calls to the
 * bundle, which it shares.
 */
#include "backend/foundation/bridge/asset_bundle.h"

#include <fmt/core.h>

#include "backend/foundation/async/operation_factory.h"
#include "engine/content/bundle.h"
#include "engine/scene/world.h"

namespace Orvane::Backend {

namespace {

class EngineAssetBundle final : public IBundle {
 public:
  explicit EngineAssetBundle(std::shared_ptr<Bundle> bundle) : bundle(std::move(bundle)) {}

  void Unload() override { bundle->Unload(); }
  void UnloadAll() override { bundle->UnloadAll(); }

 private:
  // Deals in plain assets; the template in IBundle casts them to the wanted type, and a mismatch
  // becomes null there.
  void Load(const std::string& assetName, Callback<void(std::shared_ptr<Asset>)> callback) override {
    bundle->LoadAssetAsync(assetName, std::move(callback));
  }

  std::shared_ptr<Bundle> bundle;
};

class LoadFromFileAsyncOperation final : public AsyncOperation<std::shared_ptr<IBundle>> {
 public:
  static void Describe(Type<LoadFromFileAsyncOperation>& type) { type.Inject(&LoadFromFileAsyncOperation::world); }

  explicit LoadFromFileAsyncOperation(std::filesystem::path bundlePath) : bundlePath(std::move(bundlePath)) {}

 private:
  Routine Run() override {
    const auto opening = Bundle::OpenAsync(*world, bundlePath);
    // The routine is suspended here until the opening has ended, so the outcome may be read below.
    co_yield Await(opening);
    if (opening.Succeeded()) {
      // The value is set before Complete(), so that whoever sees the operation complete finds it.
      Result()->SetValue(std::make_shared<EngineAssetBundle>(opening.Result()));
      Complete();
    } else {
      Fail(fmt::format("Unable to load the asset bundle '{}': {}", bundlePath.string(), opening.ErrorMessage()));
    }
  }

  // Comes by injection, not through the constructor, which therefore must not use it.
  Handle<World> world;
  std::filesystem::path bundlePath;
};

}  // namespace

ORVANE_TYPE(EngineAssetBundleFactory);
void EngineAssetBundleFactory::Describe(Type<EngineAssetBundleFactory>& type) {
  type.Implements<IAssetBundleFactory>().Inject(&EngineAssetBundleFactory::operationFactory);
}

IAsyncOperation<std::shared_ptr<IBundle>> EngineAssetBundleFactory::LoadFromFileAsync(
    const std::filesystem::path& path) {
  return operationFactory->CreateAndRun<LoadFromFileAsyncOperation>(path);
}

}  // namespace Orvane::Backend
