// Plays as a person does: through the input system, and only where a finger could get at the object. Each gesture waits
// until its object is there, at rest and within reach, and throws Failure with the reason when it never is.
#pragma once

#include <optional>
#include <string>

#include "tools/playtest/playthrough.h"

namespace Orvane::Playtest {

// The upright box round its rectangle, collider or picture, in screen points. None when it has no extent.
std::optional<Rect> ScreenRectOf(const SceneObject& object);

// Scripts count pixels from the top left, as pictures do. This converts either way.
Vec2 FlipY(World& world, Vec2 point);

// Why a tap at the point would not work on the object; empty when it would.
std::string ObstacleAt(const SceneObject& wanted, Vec2 point);

struct Aim {
  Vec2 point{0};
  // Empty when a tap at the point would work.
  std::string obstacle;
};
Aim AimAt(SceneObject& object);

class Hand {
 public:
  explicit Hand(Playthrough& play) : play(play) {}

  Vec2 WaitToReach(const std::string& path);
  void Tap(const std::string& path) { TapAt(WaitToReach(path)); }
  void TapAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to);

 private:
  Playthrough& play;
};

}  // namespace Orvane::Playtest
