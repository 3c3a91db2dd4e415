// Instances of templates that are loaded on demand, each under a key of the caller's.
#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "game/widgets/popups/load_template.h"

namespace Orvane::Solitaire {

class ContainerView : public Component {
 public:
  // A name, or an object by its address.
  using Key = std::variant<std::string, const void*>;

  static void Describe(Type<ContainerView>& type);

  // Throws std::invalid_argument for a key that is in use; a failed load keeps its key in use. The promise never
  // settles if the key is removed before the template arrives.
  Backend::IPromise<Handle<SceneObject>> Add(const Key& key, const Backend::AssetReference& asset);
  void Remove(const Key& key);
  void Clear();

  // Puts the instances first among the container's children, by rising value; equals stay in the order of Add().
  template <std::invocable<SceneObject&> SortSelector>
  void SortItems(SortSelector selector) {
    std::vector<SceneObject*> instances = Instances();
    if (instances.size() < 2) return;
    std::ranges::stable_sort(instances, {}, [&](SceneObject* instance) { return selector(*instance); });
    for (int index = 0; SceneObject * instance : instances) instance->SetSiblingIndex(index++);
  }

  Handle<SceneObject> container;

 private:
  struct Item : Object {
    Key key;
    // Empty until the template has arrived.
    Handle<SceneObject> instance;
  };

  std::vector<SceneObject*> Instances() const;

  Handle<Container> diContainer;
  Handle<Backend::IAssetService> assetService;
  std::vector<std::unique_ptr<Item>> items;
};

}  // namespace Orvane::Solitaire
