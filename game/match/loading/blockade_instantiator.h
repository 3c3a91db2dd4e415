// The base of the components that load something while their scene opens. It holds BlockadeType::Loading, which the
// loading screen and the match wait for, from its creation until its operation has ended in whatever way, or until it
// is destroyed.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/foundation/utility/blockade.h"
#include "backend/services/asset/asset_service.h"
#include "engine/scene/scene_object.h"

namespace Orvane {
class Container;
}

namespace Orvane::Solitaire {

class BlockadeInstantiator : public Backend::OVBehaviour {
 public:
  static void Describe(Type<BlockadeInstantiator>& type);

 protected:
  // Starts the loading. The handlers that it adds to the operation run before Loading is released. With no operation
  // there is nothing to wait for.
  virtual Backend::IAsyncOperation<> PerformInstantiation() = 0;

  // Null for a reference that names nothing.
  template <class T>
  Backend::IAsyncOperation<std::shared_ptr<T>> Load(const Backend::AssetReference& asset) {
    return asset ? assetService->Load<T>(asset) : nullptr;
  }
  // Loads a template and puts an injected copy under `parent`, or at the top of the scene when that is empty. The
  // pictures that `preloaded` finds in the copy are decoded in the background. With `letGo` the template is read anew
  // when it is next asked for, for one of several that take turns, which would otherwise all stay for the whole run.
  Backend::IAsyncOperation<> LoadAndInstantiate(const Backend::AssetReference& asset, Handle<SceneObject> parent,
                                                Callback<void(SceneObject&)> then = {},
                                                Search preloaded = Search::IncludeInactive, bool letGo = false);
  // An exception of `handler` is logged, so that the handlers after it still run. A null operation never succeeds.
  void WhenLoaded(const Backend::IAsyncOperation<>& operation, Callback<> handler);

  void HandleCreated() override;
  void HandleDestroyed() override;

  Handle<Container> container;
  Handle<Backend::IAssetService> assetService;

 private:
  void Release() { token.Unblock(); }

  Handle<Backend::IBlockade> blockade;
  Backend::BlockadeToken token;
};

}  // namespace Orvane::Solitaire
