/*
 * Advances game time, which is capped and scaled, beside real time, which is neither.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Orvane {

void Clock::BeginFrame(double realSeconds, bool afterRest) {
  // A stall of 0.5 s at time scale 2 adds 0.2 s of game time.
  const double gameSeconds = (afterRest ? realSeconds : std::min(realSeconds, kLongestFrame)) * timeScale;
  ++frame;
  time += gameSeconds;
  realTime += realSeconds;
  deltaTime = static_cast<float>(gameSeconds);
  realDeltaTime = static_cast<float>(realSeconds);
}

std::int64_t Clock::UnixMilliseconds() const {
  using namespace std::chrono;
  if (unixStart) return *unixStart + std::llround(realTime * 1000);
  // Only the device's calendar needs the skipped seconds added, since realTime already includes
  // them.
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() + std::llround(skipped * 1000);
}

void Clock::Skip(double seconds) {
  realTime += seconds;
  skipped += seconds;
}

}  // namespace Orvane
