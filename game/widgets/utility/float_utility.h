// Easing curves on [0, 1].
#pragma once

namespace Orvane::Solitaire::FloatUtility {

constexpr float Identity(float t) { return t; }
// The denominator equals t² + (1 - t)², so it is never 0: 0.25 gives 0.0625 / 0.625 = 0.1.
constexpr float QuadraticEase(float t) { return t * t / (2 * (t * t - t) + 1); }
constexpr float CubicEase(float t) { return t * t * t / (3 * (t * t - t) + 1); }
constexpr float EaseInOut(float t) { return t * t * (3 - 2 * t); }

}  // namespace Orvane::Solitaire::FloatUtility
