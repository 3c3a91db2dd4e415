/*
 * Drives timed interpolation with one coroutine, Lerp, which turns elapsed game time into a share
 * from 0 to 1. Value and Parabola wrap the caller's function to map that share to a number or a
 * point.
 */
#include "game/widgets/utility/lerp_util.h"

#include <cmath>

namespace Orvane::Solitaire::LerpUtil {

// The coroutine keeps the clock by reference across frames, so the clock must outlive it.
Routine Lerp(const Clock& clock, float duration, Callback<> callback, Callback<void(float)> function) {
  float elapsed = 0;
  while (elapsed < duration) {
    function(elapsed / duration);
    co_yield NextFrame{};
    elapsed += clock.DeltaTime();
  }
  function(1);
  callback();
}

Routine Value(const Clock& clock, float start, float end, float duration, Callback<void(float)> function,
              Callback<> callback) {
  return Lerp(clock, duration, std::move(callback), [=](float share) { function(Orvane::Lerp(start, end, share)); });
}

Routine Parabola(const Clock& clock, Vec2 start, Vec2 end, float height, float duration, Callback<void(Vec2)> function,
                 Callback<> callback) {
  // The signed root of the depth below the apex runs linearly along a parabola, which spares any division.
  const float apex = std::max(start.y, end.y) + height;
  const float rise = std::sqrt(std::abs(apex - start.y));
  const float fall = std::sqrt(std::abs(apex - end.y));
  return Lerp(clock, duration, std::move(callback), [=](float share) {
    // From y = 0 to y = 3 with height 1, the apex is 4 and the root runs from -2 to 1. It is 0 at
    // share 2/3, where y is 4.
    const float root = Orvane::Lerp(-rise, fall, share);
    function({Orvane::Lerp(start.x, end.x, share), apex - root * root});
  });
}

}  // namespace Orvane::Solitaire::LerpUtil
