// Where a level's piles lie, and what its boosters cost. Prices are ladders, by how often the item has been bought in
// the running match.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "game/model/match/base_match_setup_data.h"

namespace Orvane {
class SceneObject;
}

namespace Orvane::Solitaire {

class GlobalMatchSetupData final : public BaseMatchSetupData, public IContentCheck {
 public:
  struct CostList {
    static void Describe(Type<CostList>& type);

    // The highest entry fee that these costs are for.
    int threshold = 0;
    std::vector<int> costs;
  };

  struct PowerCardConfig {
    static void Describe(Type<PowerCardConfig>& type);

    Handle<SceneObject> effectTemplate;
    // The effect sweeps from the first x to the second.
    Vec2 xSpan{0};
    float effectDuration = 0;
    float actionDuration = 0;
  };

  static void Describe(Type<GlobalMatchSetupData>& type);

  // A fee above every threshold takes the last list.
  int GetExtraCardsCost(int entryFee, int timesPurchased) const;
  int GetWildCardCost(int timesPurchased) const;
  int GetReserveCardCost(int timesPurchased) const;
  int GetPowerCardCost(int timesPurchased) const;

  void CheckContent() const override;

  Vec3 stockPileCardPosOffset{-0.2f, 0, 0};
  Vec3 stockPileHomePosition{-5.5f, -8.5f, 0};
  // From one card of the fanned stock to the next.
  Vec3 NEWstockPileCardOffset{-0.4f, 0, 0};
  // A stock whose fan would be longer than this is pushed together. 0 for no limit.
  float stockPileMaxSpread = 0;
  Vec3 discardPileHomePosition{0, -8.5f, 0};
  Vec3 reserveSpotHomePosition{13.25f, -11, 0};
  std::int64_t baseRevertCost = 500;
  std::vector<CostList> extraCardCosts;
  std::vector<int> wildCardCosts;
  std::vector<int> reserveCardCosts;
  std::vector<int> powerCardCosts;
  PowerCardConfig powerCardConfig;
};

}  // namespace Orvane::Solitaire
