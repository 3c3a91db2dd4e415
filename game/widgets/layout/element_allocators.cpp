/*
 * Hands out scene objects one by one through HasMore and Next, from a fixed list, by copying a
 * template, or from a chain of other allocators. Each keeps its own position or count, which is
 * not reset here, so a second loop goes on where the first stopped.
 */
#include "game/widgets/layout/element_allocators.h"

#include "engine/core/container.h"
#include "engine/scene/instantiate.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(StaticAllocator);
void StaticAllocator::Describe(Type<StaticAllocator>& type) {
  type.Base<AbstractElementAllocator>().Field("items", &StaticAllocator::items);
}

ORVANE_TYPE(TemplateAllocator);
void TemplateAllocator::Describe(Type<TemplateAllocator>& type) {
  type.Base<AbstractElementAllocator>()
      .Field("template", &TemplateAllocator::elementTemplate)
      .Field("limit", &TemplateAllocator::limit);
}

SceneObject& TemplateAllocator::Next() {
  // Counted here and not in Create, so the limit also holds for a class that overrides only
  // Create.
  ++count;
  return Create();
}

SceneObject& TemplateAllocator::Create() { return Instantiate(*elementTemplate, Owner()); }

ORVANE_TYPE(InjectingTemplateAllocator);
void InjectingTemplateAllocator::Describe(Type<InjectingTemplateAllocator>& type) {
  type.Base<TemplateAllocator>().Inject(&InjectingTemplateAllocator::container);
}

SceneObject& InjectingTemplateAllocator::Create() { return Instantiate(*container, *elementTemplate, Owner()); }

ORVANE_TYPE(WaterfallAllocator);
void WaterfallAllocator::Describe(Type<WaterfallAllocator>& type) {
  type.Base<AbstractElementAllocator>().Field("allocators", &WaterfallAllocator::allocators);
}

SceneObject& WaterfallAllocator::Next() {
  // Skips used-up sources even if the caller did not ask HasMore first; past the last one, at()
  // throws.
  MoveToNext();
  return allocators.at(index)->Next();
}

// The index only moves forward, so a source found empty is not asked again. A template without a
// limit keeps the sources after it from being reached.
bool WaterfallAllocator::MoveToNext() {
  while (index < allocators.size() && !allocators[index]->HasMore()) ++index;
  return index < allocators.size();
}

}  // namespace Orvane::Solitaire
