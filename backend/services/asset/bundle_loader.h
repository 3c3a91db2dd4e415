// Opens bundles by name, after their dependencies and, for one that is neither built in nor on the device yet, after
// a verified download. It counts each bundle's users, and closes it a moment after the last has gone, so that one
// which is needed again within a scene change stays open. A bundle that failed is tried afresh once it has been closed.
//
// It follows the catalog: a bundle whose file changed is closed at once, and downloads that no entry names are deleted.
// The remote-configuration key "AssetBundle__<name>", with "__" for each "/", may name another bundle to open instead.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/foundation/bridge/asset_bundle.h"
#include "backend/services/asset/asset_catalog.h"
#include "backend/services/local/local_storage.h"
#include "engine/core/routine_runner.h"

namespace Orvane::Backend {

class IConfigService;
class IStorageService;
class LoadBundleOperation;

// Both throw std::out_of_range for a name that is not in the catalog.
class IBundleLoader {
 public:
  virtual ~IBundleLoader() = default;

  // All users of a bundle share one operation. Each call, even one that fails, needs its UnloadBundle().
  virtual IAsyncOperation<std::shared_ptr<IBundle>> LoadBundle(const std::string& bundleName) = 0;
  virtual void UnloadBundle(const std::string& bundleName) = 0;
};

class StorageBundleLoader final : public Object, public IBundleLoader {
 public:
  static void Describe(Type<StorageBundleLoader>& type);

  IAsyncOperation<std::shared_ptr<IBundle>> LoadBundle(const std::string& bundleName) override;
  void UnloadBundle(const std::string& bundleName) override;

 private:
  struct BundleState {
    BundleInfo info;
    // Null while it is closed.
    std::shared_ptr<LoadBundleOperation> operation;
    std::shared_ptr<IBundle> bundle;
    int references = 0;
    // It holds one reference on each of these until it closes.
    std::vector<std::string> heldDependencies;
  };

  void Initialize();
  void OnCacheChanged();

  BundleState& StateOf(const std::string& bundleName);
  const BundleInfo& InfoToOpen(const std::string& bundleName, const std::string& overrideName);
  void OnBundleInfoLoaded(BundleState& state, const BundleInfo& entry);
  bool HoldDependencies(BundleState& state, const BundleInfo& entry);
  bool Needs(const BundleState& state, const BundleState& other) const;

  Routine UnloadQueued();
  void Close(BundleState& state);

  Handle<AsyncOperationFactory> operationFactory;
  Handle<RoutineRunner> routines;
  Handle<IConfigService> configService;
  Handle<IStorageService> storage;
  Handle<ILocalDirectory> streamingAssets;
  Handle<ILocalDirectory> persistentData;

  Handle<LocalStorage<BundleCache>> cache;
  // States are never removed, so their addresses last.
  std::map<std::string, BundleState> bundles;
  std::deque<BundleState*> unloadQueue;
  RoutineHandle unloading;
};

}  // namespace Orvane::Backend
