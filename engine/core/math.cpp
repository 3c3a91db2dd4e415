/*
 * Describes colours and rectangles for the data files, and converts and blends values. ReadColor()
 * is the shorthand that Color::Describe() registers, for colours written as an array or a hex
 * string. FromEuler() and ToEuler() work in degrees and must agree on the order of the axes. The
 * Lerp() overloads for vectors and colours go through the one for floats, so all of them clamp t.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/types/serialization.h"

namespace Orvane {
namespace {

bool ReadColor(Color& color, const Json& json, ReadContext& context) {
  if (json.is_array()) {
    // Starts from ones, so a channel that ReadValue() leaves untouched is full.
    Vec4 parts(1);
    ReadValue(ValueOf(parts), json, context);
    color = {parts.r, parts.g, parts.b, parts.a};
    return true;
  }
  if (!json.is_string()) return false;

  std::string text = json.get<std::string>();
  // Six digits mean an opaque colour. "#FFCB2E" becomes FFCB2EFF, whose bytes from the top are r =
  // 1, g = 203 / 255, b = 46 / 255 and a = 1.
  if (text.size() == 7) text += "FF";
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    throw DataError("expected a colour such as \"#FFCB2E\", got " + json.dump());
  }
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  color = {channel(24), channel(16), channel(8), channel(0)};
  return true;
}

float WrapDegrees(double radians) {
  // Rounding keeps an angle a hair below zero from reading as 360.
  const double degrees = std::round(glm::degrees(radians) * 1e4) / 1e4;
  // Angles arrive between -180 and 180; adding 360 first keeps fmod() from a negative result. -90
  // becomes 270, and 360 becomes 0.
  return static_cast<float>(std::fmod(degrees + 360, 360));
}

}  // namespace

void Color::Describe(Type<Color>& type) {
  type.Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a).Shorthand(ReadColor);
}

void Rect::Describe(Type<Rect>& type) { type.Field("min", &Rect::min).Field("max", &Rect::max); }

bool Rect::Contains(Vec2 point) const {
  // All four edges count as inside.
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  const Quat aboutZ(std::cos(radians.z / 2), 0, 0, std::sin(radians.z / 2));
  // With x and y at zero the other two factors are identities, so a flat rotation skips them.
  if (degrees.x == 0 && degrees.y == 0) return aboutZ;
  // Turns about z first, then x, then y. ToEuler() reads its matrix entries by this order, so the
  // two must change together.
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) * aboutZ;
}

Vec3 ToEuler(Quat rotation) {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  // Rounding can push the entry just past 1, where asin() would give NaN.
  const double sinX = std::clamp(-m[2][1], -1.0, 1.0);
  // Looking straight up or down, y and z turn about the same axis; y gets all of it.
  const bool locked = std::abs(sinX) > 0.999999;
  return {WrapDegrees(std::asin(sinX)),
          WrapDegrees(locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2])),
          WrapDegrees(locked ? 0 : std::atan2(m[0][1], m[1][1]))};
}

float Lerp(float from, float to, float t) { return std::lerp(from, to, std::clamp(t, 0.f, 1.f)); }

Vec3 Lerp(Vec3 from, Vec3 to, float t) { return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t), Lerp(from.z, to.z, t)}; }

Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float InverseLerp(float from, float to, float value) {
  // Equal ends would divide by zero. A falling range works too: 2.5 between 10 and 0 is -7.5 /
  // -10, or 0.75.
  return from == to ? 0 : std::clamp((value - from) / (to - from), 0.f, 1.f);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
  const float distance = glm::distance(from, to);
  // Returns `to` itself within reach, so the move ends exactly there. From 0 to 10 with a reach of
  // 4, the step is 10 * (4 / 10).
  return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

}  // namespace Orvane
