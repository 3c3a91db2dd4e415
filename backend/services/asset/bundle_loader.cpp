#include "backend/services/asset/bundle_loader.h"

#include <algorithm>
#include <set>

#include "backend/foundation/async/operation_factory.h"
#include "backend/services/config/config_service.h"
#include "backend/services/storage/storage_service.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Orvane::Backend {
namespace {

constexpr double kUnloadDelaySeconds = 0.25;

std::filesystem::path BundleFolder() { return "AssetBundles"; }

}  // namespace

class LoadBundleOperation final : public AsyncOperation<std::shared_ptr<IBundle>> {
 public:
  static void Describe(Type<LoadBundleOperation>& type) { type.Inject(&LoadBundleOperation::factory); }

  void Initialize(std::filesystem::path file) { path = std::move(file); }

 private:
  Routine Run() override {
    if (path.empty()) co_return Fail("Invalid asset bundle path");
    const IAsyncOperation<std::shared_ptr<IBundle>> opening = factory->LoadFromFileAsync(path);
    while (!opening->IsSettled()) co_yield NextFrame{};
    if (opening->State() == OperationState::Completed) Result()->SetValue(opening->Result()->Value());
    CheckSuccess(opening);
  }

  Handle<IAssetBundleFactory> factory;
  std::filesystem::path path;
};

ORVANE_TYPE(StorageBundleLoader);
void StorageBundleLoader::Describe(Type<StorageBundleLoader>& type) {
  type.Implements<IBundleLoader>()
      .Inject(&StorageBundleLoader::operationFactory)
      .Inject(&StorageBundleLoader::routines)
      .Inject(&StorageBundleLoader::configService)
      .Inject(&StorageBundleLoader::storage)
      .Inject(&StorageBundleLoader::streamingAssets, kStreamingDirectory)
      .Inject(&StorageBundleLoader::persistentData, kPersistentDirectory)
      .Inject(&StorageBundleLoader::Initialize);
}

void StorageBundleLoader::Initialize() {
  cache = storage->GetLocalStorage<BundleCache>();
  cache->Subscribe({this, &StorageBundleLoader::OnCacheChanged});
  OnCacheChanged();
}

void StorageBundleLoader::OnCacheChanged() {
  std::set<std::string> checksums;
  for (const auto& [name, entry] : cache->Value().values) {
    checksums.insert(entry.checksum);
    BundleState& state = bundles[name];
    if (state.bundle && state.info.checksum != entry.checksum) Close(state);
    state.info = entry;
  }
  for (const std::string& file : persistentData->GetFiles(BundleFolder())) {
    if (checksums.contains(file)) continue;
    Log::Guard("Cannot delete an old bundle", [&] { persistentData->Delete(BundleFolder() / file); });
  }
}

IAsyncOperation<std::shared_ptr<IBundle>> StorageBundleLoader::LoadBundle(const std::string& bundleName) {
  BundleState& state = StateOf(bundleName);
  std::erase(unloadQueue, &state);
  ++state.references;
  if (state.operation) return state.operation;

  const auto operation = state.operation = operationFactory->Create<LoadBundleOperation>();
  const auto open = [this, &state, operation, bundleName](const std::string& overrideName) {
    if (state.operation != operation) return operation->Abort("The bundle was closed before it could open");
    OnBundleInfoLoaded(state, InfoToOpen(bundleName, overrideName));
  };
  configService->Query("AssetBundle__" + ReplaceAll(bundleName, "/", "__"), bundleName)->WithValue({this, open});
  return operation;
}

void StorageBundleLoader::UnloadBundle(const std::string& bundleName) {
  BundleState& state = StateOf(bundleName);
  if (state.references == 0 || --state.references > 0) return;
  unloadQueue.push_back(&state);
  if (!unloading) unloading = routines->Start(*this, UnloadQueued());
}

StorageBundleLoader::BundleState& StorageBundleLoader::StateOf(const std::string& bundleName) {
  const auto found = bundles.find(bundleName);
  if (found == bundles.end()) throw std::out_of_range(fmt::format("The catalog has no bundle '{}'", bundleName));
  return found->second;
}

const BundleInfo& StorageBundleLoader::InfoToOpen(const std::string& bundleName, const std::string& overrideName) {
  if (bundles.contains(overrideName)) return StateOf(overrideName).info;
  Log::Warning("Unable to find override bundle '{0}' for '{1}'", overrideName, bundleName);
  return StateOf(bundleName).info;
}

void StorageBundleLoader::OnBundleInfoLoaded(BundleState& state, const BundleInfo& entry) {
  const std::shared_ptr<LoadBundleOperation> operation = state.operation;
  // Left without a path, the operation fails.
  if (entry.HasSafeFileName() && HoldDependencies(state, entry)) {
    const std::filesystem::path file = BundleFolder() / entry.checksum;
    const std::filesystem::path path = (entry.builtIn ? streamingAssets : persistentData)->GetAbsolutePath(file);
    operation->Initialize(path);
    if (!entry.builtIn && !persistentData->Exists(file)) {
      operation->WaitFor(storage->Download("bundles/" + entry.checksum, path, entry.size, entry.checksum));
    }
  }

  const auto adopt = [&state, opened = operation.get()](const std::shared_ptr<IBundle>& bundle) {
    if (state.operation.get() != opened) return bundle->Unload();
    state.bundle = bundle;
  };
  operation->Result()->WithValue({this, adopt});
  operationFactory->Run(operation);
}

// False when that has failed the operation.
bool StorageBundleLoader::HoldDependencies(BundleState& state, const BundleInfo& entry) {
  for (const std::string& name : entry.dependencies) {
    const auto dependency = bundles.find(name);
    if (dependency == bundles.end() || Needs(dependency->second, state)) {
      state.operation->Abort(fmt::format("The bundle '{}' depends on '{}', which {}", entry.name, name,
                                         dependency == bundles.end() ? "is not in the catalog" : "leads back to it"));
      return false;
    }
    state.heldDependencies.push_back(name);
    state.operation->WaitFor(LoadBundle(name));
  }
  return !state.operation->IsSettled();
}

bool StorageBundleLoader::Needs(const BundleState& state, const BundleState& other) const {
  std::set<const BundleState*> reached{&state};
  for (std::vector<const BundleState*> open{&state}; !open.empty();) {
    const BundleState* next = open.back();
    open.pop_back();
    for (const std::string& name : next->heldDependencies) {
      if (reached.insert(&bundles.at(name)).second) open.push_back(&bundles.at(name));
    }
  }
  return reached.contains(&other);
}

// One at a time, so that many closings never land in one frame.
Routine StorageBundleLoader::UnloadQueued() {
  while (true) {
    co_yield WaitForSeconds{kUnloadDelaySeconds};
    if (unloadQueue.empty()) co_return;
    BundleState& state = *unloadQueue.front();
    unloadQueue.pop_front();
    Close(state);
  }
}

void StorageBundleLoader::Close(BundleState& state) {
  if (const std::shared_ptr<IBundle> bundle = std::exchange(state.bundle, nullptr)) bundle->Unload();
  state.operation = nullptr;
  for (const std::string& name : std::exchange(state.heldDependencies, {})) UnloadBundle(name);
}

}  // namespace Orvane::Backend
