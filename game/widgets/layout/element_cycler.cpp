/*
 * Keeps a list of distinct objects and an index into it. Each change to the list, and each
 * enabling, stops the running cycle and starts over from that index, with a routine only if there
 * are at least two objects.
 */
#include "game/widgets/layout/element_cycler.h"

#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(ElementCycler);
void ElementCycler::Describe(Type<ElementCycler>& type) {
  type.Base<Component>().Field("cyclePeriod", &ElementCycler::cyclePeriod);
}

void ElementCycler::Add(SceneObject& element) {
  if (std::ranges::count(elements, Handle(&element)) > 0) return;
  elements.emplace_back(&element);
  UpdateState();
}

void ElementCycler::Remove(SceneObject& element) {
  if (std::erase(elements, Handle(&element)) > 0) UpdateState();
}

void ElementCycler::UpdateState() {
  cycle.Stop();
  if (elements.empty()) return;
  // Removing one of three while the index is 2 leaves two, so it drops to 1.
  index = std::min(index, elements.size() - 1);
  if (elements.size() == 1) return ToggleElements();
  cycle = StartRoutine(Cycle());
}

void ElementCycler::ToggleElements() const {
  for (std::size_t i = 0; i < elements.size(); ++i) {
    if (elements[i]) elements[i]->SetActive(i == index);
  }
}

Routine ElementCycler::Cycle() {
  while (elements.size() > 1) {
    ToggleElements();
    // Moved on before the wait, so a restart during the wait begins with the next element.
    index = index + 1 < elements.size() ? index + 1 : 0;
    co_yield WaitForSeconds{cyclePeriod};
  }
}

}  // namespace Orvane::Solitaire
