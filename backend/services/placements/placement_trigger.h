// Fires a placement trigger one frame after it starts, when the rest of its scene is listening.
#pragma once

#include <string>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/services/placements/placement_event.h"

namespace Orvane::Backend {

class PlacementTrigger final : public OVBehaviour {
 public:
  static void Describe(Type<PlacementTrigger>& type);

 private:
  void HandleStarted() override { StartRoutine(Fire()); }
  Routine Fire();

  std::string placementName;
  PlacementEvent::Behavior behavior = PlacementEvent::Behavior::Always;
};

}  // namespace Orvane::Backend
