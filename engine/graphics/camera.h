// Shows the objects on some layers, looking along its own +z. Cameras draw in order of depth, each over those before.
// The size and the field of view are those of the 16:9 frame: a window of another shape sees more, never less.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Orvane {

struct Ray {
  Vec3 At(float distance) const { return origin + direction * distance; }

  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
};

// Takes world points to the screen and back.
struct Projection {
  // Of overlay canvases: the frame shows the 1920 x 1080 layout pixels round the world's origin.
  static Projection Overlay(const Rect& screen);

  // None for a point behind the viewer.
  std::optional<Vec2> ToScreen(Vec3 point) const;
  // The upright box on the screen round an area of the xy plane of an object; empty if part of it is behind the viewer.
  Rect ToScreen(const Rect& area, const Mat4& localToWorld) const;
  // Where a screen point falls on the xy plane of an object; none when that is seen edge-on or has no extent.
  std::optional<Vec2> ToPlane(Vec2 screenPoint, const Mat4& localToWorld) const;

  // Gives screen pixels, once divided by w.
  Mat4 matrix{1};
  Rect viewport;
};

class Camera : public Component {
 public:
  static void Describe(Type<Camera>& type);

  // The running camera marked `main`, else the first. Empty when there is none.
  static Handle<Camera> Main(World& world);

  bool Sees(const std::string& layer) const;

  Rect PixelRect() const;
  float Aspect() const;
  // Makes the frame that stays whole another shape than 16:9.
  void SetAspect(float widthOverHeight) { forcedAspect = widthOverHeight; }
  // The extent of the frame, in world units, at a distance in front of the camera.
  Vec2 FrameSizeAt(float distance) const;
  // The same for all that the viewport shows.
  Vec2 ViewSizeAt(float distance) const;

  // In these, z is the distance in front of the camera. Viewport points run from 0 to 1.
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  Vec3 WorldToViewportPoint(Vec3 point) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Ray ScreenPointToRay(Vec2 point) const;
  Projection GetProjection() const;

  bool orthographic = true;
  // Half the frame's height, in world units.
  float orthographicSize = 13.5f;
  // Vertical, in degrees.
  float fieldOfView = 60;
  float depth = 0;
  // Layer names; empty for all.
  std::vector<std::string> cullingMask;
  // The part of the screen to draw on, 0 to 1.
  Rect viewport{Vec2(0), Vec2(1)};
  // Fills the viewport first; transparent by default, so that earlier cameras show through.
  Color background{0, 0, 0, 0};
  bool main = false;

 protected:
  void HandleEnabled() override;
  void HandleDisabled() override;

 private:
  std::optional<float> forcedAspect;
};

// Sprites are not lit, so a light only holds what scripts and clips set on it.
class Light : public Component {
 public:
  static void Describe(Type<Light>& type);

  Color color;
  float intensity = 1;
};

}  // namespace Orvane
