// How many cards the player has played since the last draw, and the most there were in this match.
#pragma once

#include <algorithm>

#include "backend/foundation/utility/property.h"

namespace Orvane::Solitaire {

class StreakModel : public Object {
 public:
  const Backend::ObservableProperty<int>& CurrentStreak() const { return currentStreak; }
  const Backend::ObservableProperty<int>& MaxStreak() const { return maxStreak; }

  void IncrementStreak() {
    const int longer = currentStreak + 1;
    SetStreak(longer, std::max<int>(longer, maxStreak));
  }
  void ResetStreak() { currentStreak.Set(0); }
  void SetStreak(int current, int max) {
    currentStreak.Set(current);
    maxStreak.Set(max);
  }

 private:
  Backend::IntProperty currentStreak;
  Backend::IntProperty maxStreak;
};

}  // namespace Orvane::Solitaire
