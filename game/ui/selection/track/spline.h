// The curve that a city's levels lie along. Nothing about it is stored: a world's name always gives the same curves.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "game/widgets/utility/float_utility.h"

namespace Orvane::Solitaire {

// A uniform cubic B-spline, which passes near its points but not through them.
class Spline {
 public:
  // Throws std::invalid_argument for fewer than four.
  explicit Spline(std::vector<Vec2> points);

  // From 0 to 1; beyond those it stays at its ends.
  Vec2 Sample(float t) const;

 private:
  std::vector<Vec2> points;
};

// Makes curves that cross the unit square from left to right at an even pace, at random heights.
class SplineGenerator {
 public:
  using VerticalFunction = float (*)(float);

  static std::uint32_t SeedOf(std::string_view name);

  explicit SplineGenerator(std::uint32_t seed, int segments = 2,
                           VerticalFunction verticalFunction = FloatUtility::Identity)
      : seed(seed), segments(segments), verticalFunction(verticalFunction) {}

  // Each curve goes on from the one before, except that it is stretched to the square's height by itself.
  Spline Generate(int index) const;

 private:
  std::uint32_t GetSeedAt(int index) const;

  std::uint32_t seed;
  int segments;
  VerticalFunction verticalFunction;
};

}  // namespace Orvane::Solitaire
