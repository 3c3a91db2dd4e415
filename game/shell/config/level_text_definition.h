// The captions of the buttons that start a game. Each shows a ticket instead of the fee while the player has a free
// play. Bound as an injected copy of the designer's asset.
#pragma once

#include <string>

#include "engine/core/asset.h"

namespace Orvane::Solitaire {

class PlayerData;

class LevelTextDefinition final : public Asset {
 public:
  struct CostGroup {
    static void Describe(Type<CostGroup>& type);

    std::string coinFormat;
    std::string ticketFormat;
  };

  static void Describe(Type<LevelTextDefinition>& type);

  std::string GetEnterLevelText(int level, int cost) const { return LevelText(enterLevel, level, cost); }
  std::string GetNextLevelText(int level, int cost) const { return LevelText(nextLevel, level, cost); }
  std::string GetRetryLevelText(int level, int cost) const { return LevelText(retryLevel, level, cost); }
  std::string GetPlayClassicMatchText(int cost) const { return ClassicText(playClassicMatch, cost); }
  std::string GetRetryClassicMatchText(int cost) const { return ClassicText(retryClassicMatch, cost); }
  std::string GetNextWorldText(const std::string& worldName) const;
  // The cost is in stars.
  std::string GetClassicUnlockText(int cost) const;

 private:
  struct Price {
    std::string format;
    int amount;
  };

  Price PriceOf(const CostGroup& group, int cost) const;
  std::string LevelText(const CostGroup& group, int level, int cost) const;
  std::string ClassicText(const CostGroup& group, int cost) const;

  Handle<PlayerData> playerData;
  std::string nextWorldText;
  // {0} is the level's number and {1} the cost.
  CostGroup enterLevel, nextLevel, retryLevel;
  // {0} is the cost.
  std::string classicUnlockText;
  CostGroup playClassicMatch, retryClassicMatch;
};

}  // namespace Orvane::Solitaire
