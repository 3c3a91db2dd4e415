/*
 * Derives a repeatable curve from a name and an index. SeedOf() hashes the name, Generate() draws
 * control heights from a random sequence that starts there, and Sample() blends four neighbouring
 * points at a time. Changing the hash, the sequence or the order of draws changes the curves of
 * existing names.
 */
#include "game/ui/selection/track/spline.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/core/text.h"

namespace Orvane::Solitaire {

namespace {

// In [0, 1].
float Next(std::uint32_t& state) {
  const float value = static_cast<float>(state & 0xFFFF) / 0xFFFF;
  state = 31 * state + 1;
  return value;
}

void ScaleCurve(std::vector<Vec2>& points) {
  const auto [lowest, highest] = std::ranges::minmax(points, {}, [](const Vec2& point) { return point.y; });
  // The floor avoids a division by zero when all heights are equal; they then land on 0.
  const float span = std::max(highest.y - lowest.y, 0.01f);
  for (Vec2& point : points) point.y = (point.y - lowest.y) / span;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  for (const char32_t character : DecodeUtf8(text)) {
    if (character < 0x10000) {
      units += static_cast<char16_t>(character);
    } else {
      units += static_cast<char16_t>(0xD800 + ((character - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
    }
  }
  return units;
}

}  // namespace

Spline::Spline(std::vector<Vec2> points) : points(std::move(points)) {
  if (this->points.size() < 4) throw std::invalid_argument("A spline needs at least four points");
}

Vec2 Spline::Sample(float t) const {
  const int segments = static_cast<int>(points.size()) - 3;
  const float along = static_cast<float>(segments) * std::clamp(t, 0.f, 1.f);
  // At t = 1 this stays on the last segment, with u = 1. With five points, t = 0.75 gives along =
  // 1.5: segment 1, half-way.
  const int i = std::min(static_cast<int>(along), segments - 1);
  const float u = along - static_cast<float>(i);
  const float u2 = u * u;
  const float u3 = u2 * u;
  return ((1 - u) * (1 - u) * (1 - u) * points[i] + (3 * u3 - 6 * u2 + 4) * points[i + 1] +
          (-3 * u3 + 3 * u2 + 3 * u + 1) * points[i + 2] + u3 * points[i + 3]) /
         6.f;
}

std::uint32_t SplineGenerator::SeedOf(std::string_view name) {
  // One hash takes the units at even places, and the other those at odd ones.
  std::array<std::uint32_t, 2> hashes{5381, 5381};
  const std::u16string units = ToUtf16(name);
  for (std::size_t i = 0; i < units.size(); ++i) hashes[i % 2] = (hashes[i % 2] * 33) ^ units[i];
  return hashes[0] + hashes[1] * 1566083941;
}

Spline SplineGenerator::Generate(int index) const {
  std::uint32_t state = GetSeedAt(index);
  const float step = 1.f / static_cast<float>(segments);
  std::vector<Vec2> points(segments + 3);
  // Starts a step outside the square: two segments put points at -0.5, 0, 0.5, 1 and 1.5, which
  // makes the curve itself run from x = 0 to 1.
  float x = -step;
  for (Vec2& point : points) {
    point = {x, verticalFunction(Next(state))};
    x += step;
  }
  ScaleCurve(points);
  return Spline(std::move(points));
}

std::uint32_t SplineGenerator::GetSeedAt(int index) const {
  std::uint32_t state = seed;
  // Generate() draws three more heights than are skipped per curve, so neighbours share three
  // before scaling: with two segments, curve 0 uses draws 0 to 4 and curve 1 draws 2 to 6.
  for (int i = 0; i < index * segments; ++i) Next(state);
  return state;
}

}  // namespace Orvane::Solitaire
