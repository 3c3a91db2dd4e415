// Fires a trigger: the placements that the server lists under its name are queued, to be shown one at a time.
#pragma once

#include <string>

#include "backend/foundation/events/game_event.h"
#include "engine/core/types/enum.h"

namespace Orvane::Backend {

struct PlacementEvent : IGameEvent {
  // Once is per trigger name, until the player signs out or the game ends.
  enum class Behavior { Always, Once };

  PlacementEvent() = default;
  explicit PlacementEvent(std::string name, Behavior behavior = Behavior::Always)
      : name(std::move(name)), behavior(behavior) {}

  std::string name;
  Behavior behavior = Behavior::Always;
};
ORVANE_ENUM(PlacementEvent::Behavior, Always, Once)

}  // namespace Orvane::Backend
