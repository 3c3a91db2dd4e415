// The surface that the game is shown on; a system of the world, sized by its host. Screen points are pixels from the
// bottom left. Everything is laid out for a 16:9 frame, which stays whole and centred on a screen of any shape.
#pragma once

#include "engine/core/math.h"

namespace Orvane {

class World;

// The frame, in layout pixels.
inline const Vec2 kLayoutSize{1920, 1080};
// Layout pixels in one world unit.
inline constexpr float kPixelsPerUnit = 40;

// Of a window that the player has not resized.
inline const Vec2 kUsualScreenSize{1280, 720};

class Screen : public Object {
 public:
  explicit Screen(World&) {}

  Vec2 Size() const { return size; }
  void SetSize(Vec2 pixels) { size = glm::max(pixels, Vec2(1)); }
  Rect Bounds() const { return {Vec2(0), size}; }
  // Screen pixels in one layout pixel.
  float Scale() const { return glm::min(size.x / kLayoutSize.x, size.y / kLayoutSize.y); }
  Rect Frame() const { return Rect::Around(size / 2.f, kLayoutSize * Scale()); }
  // A window has no notches.
  Rect SafeArea() const { return Bounds(); }

 private:
  Vec2 size = kUsualScreenSize;
};

}  // namespace Orvane
