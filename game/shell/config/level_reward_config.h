// The coins that a won level pays.
#pragma once

#include <vector>

#include "engine/core/asset.h"

namespace Orvane::Solitaire {

class LevelRewardConfig final : public Asset, public IContentCheck {
 public:
  static void Describe(Type<LevelRewardConfig>& type);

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
