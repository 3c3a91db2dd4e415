// The pace of movement that is only decoration. It dies down when the player has been idle for a while, so that a table
// left alone is not redrawn, and picks up at any input or new scene. A system of the world.
#pragma once

#include "engine/core/object.h"

namespace Orvane {

class World;

class Ambience : public Object {
 public:
  static constexpr float kIdleSeconds = 2.5f;
  static constexpr float kFadeSeconds = 2;

  explicit Ambience(World& world);

  // From 0 at rest to 1.
  float Pace() const { return pace; }

 private:
  void Update();

  World& world;
  float idleSeconds = 0;
  float pace = 1;
};

}  // namespace Orvane
