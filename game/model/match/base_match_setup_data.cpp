/*
 * Names the shared match numbers for the type system, on top of what Asset describes; their
 * defaults stand in the class.
 */
#include "game/model/match/base_match_setup_data.h"

#include "engine/core/types/type.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(BaseMatchSetupData);
void BaseMatchSetupData::Describe(Type<BaseMatchSetupData>& type) {
  type.Base<Asset>()
      .Field("stockPileDefaultCount", &BaseMatchSetupData::stockPileDefaultCount)
      .Field("numCardsFromPurchaseInMatch", &BaseMatchSetupData::numCardsFromPurchaseInMatch)
      .Field("cardGiverCount", &BaseMatchSetupData::cardGiverCount);
}

}  // namespace Orvane::Solitaire
