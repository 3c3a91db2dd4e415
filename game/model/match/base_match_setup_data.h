// The numbers that the rules of every level share. The game's GlobalMatchSetupData adds positions and prices to them,
// and is bound under this class as well.
#pragma once

#include "engine/core/asset.h"

namespace Orvane::Solitaire {

class BaseMatchSetupData : public Asset {
 public:
  static void Describe(Type<BaseMatchSetupData>& type);

  // For a level without a stock configuration.
  int stockPileDefaultCount = 20;
  int numCardsFromPurchaseInMatch = 5;
  // What an extra-cards card gives.
  int cardGiverCount = 5;
};

}  // namespace Orvane::Solitaire
