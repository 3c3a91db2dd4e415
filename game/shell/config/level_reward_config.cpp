/*
 * Works out the coins for a won level as four separate parts: completion, streak, leftover stock
 * and time. The first two are shares of the entry fee, the others are counted in coins.
 */
#include "game/shell/config/level_reward_config.h"

#include <cmath>

#include "engine/core/types/type.h"
#include "game/shell/config/ladder.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(LevelRewardConfig);
void LevelRewardConfig::Describe(Type<LevelRewardConfig>& type) {
  type.Base<Asset>()
      .Field("entryFeePercent", &LevelRewardConfig::entryFeePercent)
      .Field("streakPercents", &LevelRewardConfig::streakPercents)
      .Field("repeatStockpileReward", &LevelRewardConfig::repeatStockpileReward)
      .Field("stockpileCoins", &LevelRewardConfig::stockpileCoins)
      .Field("timeRemainingReward", &LevelRewardConfig::timeRemainingReward);
}

LevelWinnings LevelRewardConfig::WinningsFor(const LevelWin& win) const {
  // Halves go to the even neighbour.
  const auto ofFee = [&](float share) {
    // A share of 0.5 pays 12 for a fee of 25 and 14 for a fee of 27.
    return static_cast<int>(std::lrint(share * static_cast<float>(win.entryFee)));
  };
  // A repeated win loses the completion part and gets the flat stock rate, but its streak and time
  // parts are unchanged.
  return {.completion = win.repeat ? 0 : ofFee(EntryFeePercent()),
          .streak = ofFee(GetStreakPercent(win.streakLevel)),
          .stockpile = GetStockpileReward(win.stockpileCardCount, win.repeat),
          .time = GetTimeRemainingReward(win.secondsLeft)};
}

float LevelRewardConfig::GetStreakPercent(int streakLevel) const { return Rung(streakPercents, streakLevel) / 100; }

int LevelRewardConfig::GetStockpileRewardAtIndex(int index, bool repeat) const {
  return repeat ? repeatStockpileReward : Rung(stockpileCoins, index);
}

int LevelRewardConfig::GetStockpileReward(int stockpileCardCount, bool repeat) const {
  int coins = 0;
  // With coins of 10, 20 and 30, five cards pay 10 + 20 + 30 + 30 + 30 = 120. No cards pay 0.
  for (int index = 0; index < stockpileCardCount; ++index) coins += GetStockpileRewardAtIndex(index, repeat);
  return coins;
}

void LevelRewardConfig::CheckContent() const {
  RequireRungs(streakPercents, "streakPercents");
  RequireRungs(stockpileCoins, "stockpileCoins");
}

}  // namespace Orvane::Solitaire
