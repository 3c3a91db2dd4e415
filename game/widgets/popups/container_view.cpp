/*
 * Keeps a list of keyed items and fills each one with an object when its template has loaded.
 * Add() enters the item before it starts the load, so the key is taken at once, and the load's
 * callback later puts the instance into that same item. Remove() and Clear() drop items whether
 * they are filled or not.
 */
#include "game/widgets/popups/container_view.h"

#include "backend/services/asset/asset_service.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/scene/instantiate.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(ContainerView);
void ContainerView::Describe(Type<ContainerView>& type) {
  type.Base<Component>()
      .Inject(&ContainerView::diContainer)
      .Inject(&ContainerView::assetService)
      .Field("container", &ContainerView::container);
}

Backend::IPromise<Handle<SceneObject>> ContainerView::Add(const Key& key, const Backend::AssetReference& asset) {
  if (std::ranges::count(items, key, &Item::key) > 0) throw std::invalid_argument("The view already holds this key");
  const Handle<Item> item = items.emplace_back(std::make_unique<Item>()).get();
  item->key = key;

  const Backend::Promise<Handle<SceneObject>> promise;
  const auto instantiate = [this, item, promise](const std::shared_ptr<Template>& loaded) {
    // Remove() or Clear() may have freed the item during the load. An instance made now would sit
    // in the container with no key to reach it by.
    if (!item) return;
    item->instance = &Instantiate(*diContainer, loaded->Root(), container);
    promise.Resolve(item->instance);
  };
  LoadTemplate(*assetService, asset).Then(this, instantiate, [promise](const std::exception_ptr& error) {
    Log::Error(Log::MessageOf(error));
    promise.Reject(error);
  });
  return promise;
}

void ContainerView::Remove(const Key& key) {
  const auto found = std::ranges::find(items, key, &Item::key);
  if (found == items.end()) return;
  if ((*found)->instance) (*found)->instance->Destroy();
  items.erase(found);
}

void ContainerView::Clear() {
  // Goes before the items are cleared, as they hold the only handles to the instances here.
  for (SceneObject* instance : Instances()) instance->Destroy();
  items.clear();
}

std::vector<SceneObject*> ContainerView::Instances() const {
  std::vector<SceneObject*> instances;
  for (const auto& item : items) {
    // Skips items that are still loading, that failed to load, or whose instance is already gone.
    if (item->instance) instances.push_back(item->instance.Get());
  }
  return instances;
}

}  // namespace Orvane::Solitaire
