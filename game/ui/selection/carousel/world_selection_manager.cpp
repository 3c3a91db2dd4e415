/*
 * Builds the carousel by asking each configured source in turn for its drones and joining the
 * lists, so the order of `sources` is the order of the elements.
 */
#include "game/ui/selection/carousel/world_selection_manager.h"

#include <algorithm>

#include "engine/core/container.h"
#include "engine/scene/instantiate.h"
#include "game/widgets/transport/drone.h"

namespace Orvane::Solitaire {

void WorldSelectionSource::Describe(Type<WorldSelectionSource>& type) {
  type.Base<OVBehaviour>()
      .Inject(&WorldSelectionSource::container)
      .Field("droneTemplate", &WorldSelectionSource::droneTemplate);
}

// The content goes under the drone's own container, so the drone has to exist first. Both copies
// are made through `container`, and the drone that carries the content is returned for the caller
// to fill in.
Drone& WorldSelectionSource::CreateElement(const SceneObject& content, SceneObject& droneContainer) {
  Drone& drone = Instantiate(*container, *droneTemplate, droneContainer);
  Instantiate(*container, content, drone.Container());
  return drone;
}

ORVANE_TYPE(WorldSelectionManager);
void WorldSelectionManager::Describe(Type<WorldSelectionManager>& type) {
  type.Base<Component>().Field("sources", &WorldSelectionManager::sources);
}

std::vector<Handle<Drone>> WorldSelectionManager::CreateDrones(SceneObject& droneContainer) {
  std::vector<Handle<Drone>> drones;
  for (const auto& source : sources)
    std::ranges::copy(source->CreateDrones(droneContainer), std::back_inserter(drones));
  return drones;
}

}  // namespace Orvane::Solitaire
