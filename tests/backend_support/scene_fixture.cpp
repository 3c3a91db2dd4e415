/*
 * Builds scene objects from slash-separated paths, reads JSON into values against that scene, and
 * completes asset loads when a test asks for it. ReadFields resolves references through
 * SceneContext, which calls ObjectAt, so reading can add objects to the world. A load either
 * finishes inside Start from the cache or waits for Deliver; both ways end in Finish.
 */
#include "tests/backend_support/scene_fixture.h"

#include <nlohmann/json.hpp>

#include "backend/foundation/bridge/asset_bundle.h"
#include "engine/core/types/serialization.h"

namespace Orvane::Testing {
namespace {

class SceneContext final : public ReadContext {
 public:
  explicit SceneContext(World& world) : world(world) {}

  bool IsContent() const override { return true; }

  Object* FindObject(const std::string& path, const std::type_info& wanted) override {
    SceneObject& object = ObjectAt(world, path);
    // The first component of a matching type wins; with none, the object itself is the answer,
    // whatever type was wanted.
    for (const auto& component : object.Components()) {
      if (InstanceOfObject(*component).type->Is(wanted)) return component.get();
    }
    return &object;
  }

 private:
  World& world;
};

class OneAssetBundle final : public Backend::IBundle {
 public:
  explicit OneAssetBundle(std::shared_ptr<Asset> asset) : asset(std::move(asset)) {}

  void Unload() override {}
  void UnloadAll() override {}

 private:
  void Load(const std::string&, Callback<void(std::shared_ptr<Asset>)> callback) override { callback(asset); }

  std::shared_ptr<Asset> asset;
};

}  // namespace

SceneObject& ObjectAt(World& world, std::string_view path) {
  if (SceneObject* existing = world.SceneRoot().Find(path)) return *existing;
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return world.CreateObject(std::string(path));
  // Missing parents are made first: in an empty scene, "A/B/C" makes A, then B in it, then C.
  return ObjectAt(world, path.substr(0, slash)).AddChild(std::string(path.substr(slash + 1)));
}

void ReadFields(World& world, Value target, std::string_view json) {
  SceneContext context(world);
  ReadValue(target, ParseJson(json), context);
}

void ManualAssetService::Describe(Type<ManualAssetService>& type) { type.Implements<IAssetService>(); }

namespace {

void Finish(Backend::AssetLoad& load, const std::string& id, const std::shared_ptr<Asset>& asset) {
  load.Initialize(std::make_shared<OneAssetBundle>(asset), id);
  std::optional<Routine> routine = load.Operation()->Begin();
  // Steps the routine to its end within this call, without a world frame in between.
  while (routine && routine->Step()) {
  }
}

}  // namespace

void ManualAssetService::Deliver(const std::string& id, const std::shared_ptr<Asset>& asset) {
  // Goes over a copy, because finishing a load may run code that requests another, and growing the
  // vector would invalidate the iterators.
  for (const auto& [wanted, load] : std::vector(waiting)) {
    if (wanted == id) Finish(*load, id, asset);
  }
}

std::shared_ptr<Backend::AssetLoad> ManualAssetService::Start(const Backend::AssetReference& asset,
                                                              std::shared_ptr<Backend::AssetLoad> fresh) {
  requested.push_back(asset.GUID());
  if (const auto found = cached.find(asset.GUID()); found != cached.end()) {
    Finish(*fresh, found->first, found->second);
    return fresh;
  }
  return waiting.emplace_back(asset.GUID(), std::move(fresh)).second;
}

}  // namespace Orvane::Testing
