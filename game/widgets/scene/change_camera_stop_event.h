#pragma once

#include "backend/foundation/events/game_event.h"
#include "engine/core/math.h"

namespace Orvane::Solitaire {

// The world's camera is about to move.
struct ChangeCameraStopEvent : Backend::IGameEvent {
  ChangeCameraStopEvent() = default;
  explicit ChangeCameraStopEvent(Vec3 targetPosition) : targetPosition(targetPosition) {}

  Vec3 targetPosition{0};
};

}  // namespace Orvane::Solitaire
