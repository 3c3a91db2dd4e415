/*
 * Describes the trigger's fields and raises its event from a routine.
 */
#include "backend/services/placements/placement_trigger.h"

#include "engine/core/types/type.h"

namespace Orvane::Backend {

ORVANE_TYPE(PlacementEvent);

ORVANE_TYPE(PlacementTrigger);
void PlacementTrigger::Describe(Type<PlacementTrigger>& type) {
  type.Base<OVBehaviour>()
      .Field("placementName", &PlacementTrigger::placementName)
      .Field("behavior", &PlacementTrigger::behavior);
}

Routine PlacementTrigger::Fire() {
  co_yield NextFrame{};
  // The fields are read only now, after the wait, when the event is built.
  eventService->Raise(PlacementEvent(placementName, behavior));
}

}  // namespace Orvane::Backend
