// For tests of components: building a scene from snippets of JSON, and an asset service whose loads end on request.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/services/asset/asset_service.h"
#include "engine/core/container.h"
#include "engine/scene/world.h"

namespace Orvane::Testing {

// The object at that path from the scene's root, made along with its parents if need be.
SceneObject& ObjectAt(World& world, std::string_view path);

// Reads fields as content would; paths count from the scene's root, and make the objects that they name.
void ReadFields(World& world, Value target, std::string_view json);

// Injected by the root container.
template <class T>
T& AddComponent(World& world, std::string_view path, std::string_view fields = "{}") {
  const auto component = std::make_shared<T>();
  ReadFields(world, ValueOf(*component), fields);
  ObjectAt(world, path).Attach(component, &world.RootContainer());
  return *component;
}

class ManualAssetService final : public Object, public Backend::IAssetService {
 public:
  static void Describe(Type<ManualAssetService>& type);

  // Ends the waiting loads of that id, as failures when there is no asset.
  void Deliver(const std::string& id, const std::shared_ptr<Asset>& asset);
  // From now on, loads of that id end within the request, as those of an asset already in memory do.
  void Cache(const std::string& id, const std::shared_ptr<Asset>& asset) { cached[id] = asset; }

  void OpenBundle(const std::string&) override {}
  void CloseBundle(const std::string&) override {}

  std::vector<std::string> requested;

 private:
  std::shared_ptr<Backend::AssetLoad> Start(const Backend::AssetReference& asset,
                                            std::shared_ptr<Backend::AssetLoad> fresh) override;

  std::vector<std::pair<std::string, std::shared_ptr<Backend::AssetLoad>>> waiting;
  std::map<std::string, std::shared_ptr<Asset>> cached;
};

}  // namespace Orvane::Testing
