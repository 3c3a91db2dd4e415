/*
 * Reparents the elements in list order, in rounds as long as the container list.
 */
#include "game/widgets/layout/shuffle_ui_elements.h"

#include "engine/core/types/type.h"
#include "engine/scene/world.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(ShuffleUIElements);
void ShuffleUIElements::Describe(Type<ShuffleUIElements>& type) {
  type.Base<Component>()
      .Field("elements", &ShuffleUIElements::elements)
      .Field("containers", &ShuffleUIElements::containers);
}

void ShuffleUIElements::HandleCreated() {
  // Also keeps the remainder below from dividing by zero.
  if (containers.empty()) return;
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const std::size_t slot = i % containers.size();
    // A new order for each round: with 3 containers and 7 elements, before elements 0, 3 and 6.
    if (slot == 0) GetWorld().GetRandom().Shuffle(containers);
    elements[i]->SetParent(&*containers[slot], Keep::LocalPose);
  }
}

}  // namespace Orvane::Solitaire
