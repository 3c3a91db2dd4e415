/*
 * Moves eased + 1 in each step to the geometric mean of itself and the finished count plus one.
 */
#include "game/shell/loading/loading_progress.h"

#include <cmath>

namespace Orvane::Solitaire {

void LoadingProgress::Step(int operationCount) {
  if (max == 0 && operationCount == 0) return;
  if (operationCount > max) {
    max = operationCount;
  } else if (operationCount > last) {
    max += operationCount - last;
  }
  // With all of 4 finished, 1 becomes sqrt(2 * 5) - 1, about 2.16, and then nears 4.
  eased = std::sqrt((eased + 1) * static_cast<float>(max - operationCount + 1)) - 1;
  last = operationCount;
}

}  // namespace Orvane::Solitaire
