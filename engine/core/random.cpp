/*
 * Advances a 64-bit state and shapes the mixed output into numbers, points and identifiers, so the
 * count and order of draws decide what follows.
 */
#include "engine/core/random.h"

#include <fmt/format.h>

namespace Orvane {

// SplitMix64.
std::uint64_t Random::NextBits() {
  std::uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // With 64 bits for at most 2^32 outcomes, the bias of the remainder cannot be observed.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  // Range(-2, 3) has a count of 5, so remainders 0 to 4 give -2 to 2.
  return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count));
}

// A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and rounding never yields 1.
float Random::Value() { return static_cast<float>(NextBits() >> 40) / (1 << 24); }

Vec3 Random::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

std::string Random::Guid() {
  // Drawn in a statement of its own, since the order in which arguments are evaluated is
  // unspecified.
  const std::uint64_t high = NextBits();
  std::string text = fmt::format("{:016x}{:016x}", high, NextBits());
  // From the back, so that an insertion does not shift the positions still to come.
  for (const int at : {20, 16, 12, 8}) text.insert(at, "-");
  return text;
}

}  // namespace Orvane
