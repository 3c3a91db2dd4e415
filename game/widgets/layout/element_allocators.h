// Where a list gets its rows from: objects that the designer placed, copies of a template, or one source after another.
#pragma once

#include <iterator>
#include <vector>

#include "engine/scene/component.h"

namespace Orvane {
class Container;
}  // namespace Orvane

namespace Orvane::Solitaire {

class AbstractElementAllocator : public Component {
 public:
  // For a range-based loop, which takes one element per turn for as long as there are more.
  struct Iterator {
    SceneObject& operator*() const { return allocator->Next(); }
    Iterator& operator++() { return *this; }
    bool operator==(std::default_sentinel_t) const { return !allocator->HasMore(); }

    AbstractElementAllocator* allocator;
  };

  virtual bool HasMore() = 0;
  // Throws std::out_of_range when nothing is left to give.
  virtual SceneObject& Next() = 0;

  Iterator begin() { return {this}; }
  std::default_sentinel_t end() { return {}; }
};

class StaticAllocator : public AbstractElementAllocator {
 public:
  static void Describe(Type<StaticAllocator>& type);

  bool HasMore() override { return index < items.size(); }
  SceneObject& Next() override { return *items.at(index++); }

  std::vector<Handle<SceneObject>> items;

 private:
  std::size_t index = 0;
};

// Its copies become children of its own object. The limit only decides HasMore(); Next() never refuses.
class TemplateAllocator : public AbstractElementAllocator {
 public:
  static void Describe(Type<TemplateAllocator>& type);

  bool HasMore() override { return limit <= 0 || count < limit; }
  SceneObject& Next() override;

  Handle<SceneObject> elementTemplate;
  // None unless positive.
  int limit = 0;

 private:
  virtual SceneObject& Create();

  int count = 0;
};

class InjectingTemplateAllocator : public TemplateAllocator {
 public:
  static void Describe(Type<InjectingTemplateAllocator>& type);

 private:
  SceneObject& Create() override;

  Handle<Container> container;
};

class WaterfallAllocator : public AbstractElementAllocator {
 public:
  static void Describe(Type<WaterfallAllocator>& type);

  bool HasMore() override { return MoveToNext(); }
  SceneObject& Next() override;

  std::vector<Handle<AbstractElementAllocator>> allocators;

 private:
  bool MoveToNext();

  std::size_t index = 0;
};

}  // namespace Orvane::Solitaire
