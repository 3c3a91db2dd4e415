// Makes a progress bar's reading out of the number of operations that are still running. The value eases towards the
// number that have finished, and the total grows whenever more are queued.
#pragma once

namespace Orvane::Solitaire {

class LoadingProgress {
 public:
  // Once a frame. Nothing moves until the first operation has been seen.
  void Step(int operationCount);

  float Value() const { return max > 0 ? eased : 0; }
  int Total() const { return max > 0 ? max : 1; }

 private:
  int max = 0;
  int last = 0;
  float eased = 1;
};

}  // namespace Orvane::Solitaire
