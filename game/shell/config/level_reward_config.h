// The coins that a won level pays.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/asset.h"

namespace Orvane::Solitaire {

// A win, as far as its reward depends on it.
struct LevelWin {
  // One for the win, and one for each of the first two streak milestones.
  int Stars() const { return std::min(3, streakLevel + 1); }

  int entryFee = 0;
  int streakLevel = 0;
  int stockpileCardCount = 0;
  int secondsLeft = 0;
  bool repeat = false;
};

// Before any multiplier.
struct LevelWinnings {
  int Total() const { return completion + streak + stockpile + time; }

  int completion = 0;
  int streak = 0;
  int stockpile = 0;
  int time = 0;
};

class LevelRewardConfig final : public Asset, public IContentCheck {
 public:
  static void Describe(Type<LevelRewardConfig>& type);

  LevelWinnings WinningsFor(const LevelWin& win) const;

  // Both are shares of the entry fee, 1 being all of it.
  float EntryFeePercent() const { return entryFeePercent / 100; }
  float GetStreakPercent(int streakLevel) const;

  // For the cards left in the stock. A level that has been won before is a repeat.
  int GetStockpileRewardAtIndex(int index, bool repeat) const;
  int GetStockpileReward(int stockpileCardCount, bool repeat) const;

  int GetTimeRemainingReward(int secondsLeft) const { return secondsLeft * timeRemainingReward; }

  void CheckContent() const override;

 private:
  float entryFeePercent = 0;
  std::vector<float> streakPercents;
  int repeatStockpileReward = 0;
  std::vector<int> stockpileCoins;
  int timeRemainingReward = 0;
};

}  // namespace Orvane::Solitaire
