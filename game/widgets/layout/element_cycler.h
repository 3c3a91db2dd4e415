// Shows the objects that it has been given one at a time, in turn.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Orvane::Solitaire {

class ElementCycler : public Component {
 public:
  static void Describe(Type<ElementCycler>& type);

  void Add(SceneObject& element);
  // Leaves the element as it is, shown or not.
  void Remove(SceneObject& element);

  // Seconds.
  float cyclePeriod = 0;

 protected:
  void HandleEnabled() override { UpdateState(); }

 private:
  void UpdateState();
  void ToggleElements() const;
  Routine Cycle();

  std::vector<Handle<SceneObject>> elements;
  std::size_t index = 0;
  RoutineHandle cycle;
};

}  // namespace Orvane::Solitaire
