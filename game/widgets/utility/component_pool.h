// Copies of a template that are handed out one by one and taken back all at once. A field of whoever uses it.
#pragma once

#include <vector>

#include "engine/core/types/type.h"
#include "engine/scene/instantiate.h"

namespace Orvane::Solitaire {

template <class T>
class ComponentPool {
 public:
  static void Describe(Type<ComponentPool>& type) {
    type.Field("container", &ComponentPool::container).Field("template", &ComponentPool::itemTemplate);
  }

  T& Get() {
    if (pool.empty()) pool.emplace_back(&Instantiate(*itemTemplate, container));
    items.push_back(pool.back());
    pool.pop_back();
    return *items.back();
  }

  // Takes everything back, and leaves the objects as they are.
  void Reset() {
    pool.insert(pool.end(), items.begin(), items.end());
    items.clear();
  }

  // Destroys those that are not handed out.
  void Flush() {
    for (const Handle<T>& item : std::exchange(pool, {})) {
      if (item) item->Owner().Destroy();
    }
  }

  Handle<SceneObject> container;
  Handle<T> itemTemplate;

 private:
  std::vector<Handle<T>> items;
  std::vector<Handle<T>> pool;
};

}  // namespace Orvane::Solitaire
