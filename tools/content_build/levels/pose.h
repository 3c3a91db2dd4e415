// Where a card lies, in world units from the centre of the screen.
#pragma once

#include "engine/core/math.h"

namespace Orvane::ContentBuild {

inline const Vec2 kCardSize{3.6f, 5.f};

struct Pose {
  // Where something lies that was placed relative to this.
  Pose Carry(const Pose& inner) const;
  Pose Mirrored() const { return {{-position.x, position.y}, -degrees}; }
  // Of a card that lies so.
  Rect Bounds() const;

  Vec2 position{0};
  // Anticlockwise.
  float degrees = 0;
};

// How far one of two cards would have to slide to come clear of the other. Not positive when they are apart.
float Overlap(const Pose& first, const Pose& second);

}  // namespace Orvane::ContentBuild
