// Vectors come from GLM; this adds what a 2D game keeps asking for. x points right, y up and z away from the viewer.
// Angles are degrees, anticlockwise about z.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/object.h"

namespace Orvane {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;

inline const Quat kNoRotation{1, 0, 0, 0};

// Components run from 0 to 1 and are not premultiplied. Content writes "#RRGGBB", "#RRGGBBAA" or [r, g, b, a].
struct Color {
  static void Describe(Type<Color>& type);

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  bool operator==(const Color&) const = default;

  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;
};

struct Rect {
  static void Describe(Type<Rect>& type);
  static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const;
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  bool operator==(const Rect&) const = default;

  Vec2 min{0};
  Vec2 max{0};
};

// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

// The interpolations clamp their parameter to [0, 1].
float Lerp(float from, float to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(const Color& from, const Color& to, float t);
float InverseLerp(float from, float to, float value);

// Gives exactly `to` once it is within reach.
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

}  // namespace Orvane
