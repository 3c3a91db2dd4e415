/*
 * Counts frames without a change between BeginFrame() and EndFrame(), and turns that count and the
 * number of rests into the next wait.
 */
#include "engine/application/rest_pace.h"

#include <algorithm>
#include <utility>

namespace Orvane {

bool RestPace::BeginFrame() {
  afterRest = std::exchange(resting, false);
  quietFrames = std::min(quietFrames + 1, kFramesBeforeRest);
  return afterRest;
}

void RestPace::EndFrame(bool drew, bool busy) {
  const bool alone =
      quietFrames > 0 &&
      (afterRest || (quietFrames > kQuietBeforeALoneChange && quietFrames <= kFramesBeforeRest - kFramesToSeeMotion));
  if (drew && alone) {
    // One below the limit, so a quiet next frame reaches 20 and rests again, with rests kept. If
    // that frame draws too, 20 lies outside 16 to 19 and afterRest is false, so the count falls to
    // 0.
    quietFrames = kFramesBeforeRest - kFramesToSeeMotion;
  } else if (drew || busy) {
    quietFrames = 0;
  }
  if (quietFrames < kFramesBeforeRest) {
    resting = false;
    // Only what goes on moving wakes the loop up fully.
    if (quietFrames == 0) rests = 0;
  }
}

RestPace::Wait RestPace::NextWait() const {
  if (quietFrames < kFramesBeforeRest) return Wait::None;
  return rests < kRestsBeforeDeepRest ? Wait::Short : Wait::UntilNextSecond;
}

void RestPace::Woken() {
  rests = 0;
  resting = false;
}

void RestPace::Rested() {
  ++rests;
  resting = true;
}

}  // namespace Orvane
