/*
 * Registers the pile layout and booster prices, and looks up those prices by the number of earlier
 * purchases. Extra cards take two lookups, first by entry fee and then by purchases; the other
 * boosters take one. The lookups throw on an empty ladder, which the content check is there to
 * rule out.
 */
#include "game/shell/config/global_match_setup_data.h"

#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"
#include "game/shell/config/ladder.h"

namespace Orvane::Solitaire {

void GlobalMatchSetupData::CostList::Describe(Type<CostList>& type) {
  type.Field("threshold", &CostList::threshold).Field("costs", &CostList::costs);
}

void GlobalMatchSetupData::PowerCardConfig::Describe(Type<PowerCardConfig>& type) {
  type.Field("effectTemplate", &PowerCardConfig::effectTemplate)
      .Field("xSpan", &PowerCardConfig::xSpan)
      .Field("effectDuration", &PowerCardConfig::effectDuration)
      .Field("actionDuration", &PowerCardConfig::actionDuration);
}

ORVANE_TYPE(GlobalMatchSetupData);
void GlobalMatchSetupData::Describe(Type<GlobalMatchSetupData>& type) {
  type.Base<BaseMatchSetupData>()
      .Field("stockPileCardPosOffset", &GlobalMatchSetupData::stockPileCardPosOffset)
      .Field("stockPileHomePosition", &GlobalMatchSetupData::stockPileHomePosition)
      .Field("NEWstockPileCardOffset", &GlobalMatchSetupData::NEWstockPileCardOffset)
      .Field("stockPileMaxSpread", &GlobalMatchSetupData::stockPileMaxSpread)
      .Field("discardPileHomePosition", &GlobalMatchSetupData::discardPileHomePosition)
      .Field("reserveSpotHomePosition", &GlobalMatchSetupData::reserveSpotHomePosition)
      .Field("baseRevertCost", &GlobalMatchSetupData::baseRevertCost)
      .Field("extraCardCosts", &GlobalMatchSetupData::extraCardCosts)
      .Field("wildCardCosts", &GlobalMatchSetupData::wildCardCosts)
      .Field("reserveCardCosts", &GlobalMatchSetupData::reserveCardCosts)
      .Field("powerCardCosts", &GlobalMatchSetupData::powerCardCosts)
      .Field("powerCardConfig", &GlobalMatchSetupData::powerCardConfig);
}

int GlobalMatchSetupData::GetExtraCardsCost(int entryFee, int timesPurchased) const {
  // Takes the first list whose threshold is not below the fee. With thresholds 100 and 500, a fee
  // of 100 takes the first list and 101 the second.
  const auto fitting =
      std::ranges::find_if(extraCardCosts, [&](const CostList& list) { return list.threshold >= entryFee; });
  // For a fee of 900 the search ends at index 2, one past the last list, and the outer lookup's
  // clamp brings it back to 1.
  return Rung(Rung(extraCardCosts, static_cast<int>(fitting - extraCardCosts.begin())).costs, timesPurchased);
}

// The count starts at 0 for the first purchase: costs of 200 and 400 give 200 for 0, and 400 for 1
// or more.
int GlobalMatchSetupData::GetWildCardCost(int timesPurchased) const { return Rung(wildCardCosts, timesPurchased); }

int GlobalMatchSetupData::GetReserveCardCost(int timesPurchased) const {
  return Rung(reserveCardCosts, timesPurchased);
}

int GlobalMatchSetupData::GetPowerCardCost(int timesPurchased) const { return Rung(powerCardCosts, timesPurchased); }

void GlobalMatchSetupData::CheckContent() const {
  RequireRungs(extraCardCosts, "extraCardCosts");
  // Each inner list needs its own check, because a filled outer list can still hold an empty one.
  for (const CostList& list : extraCardCosts) RequireRungs(list.costs, "extraCardCosts");
  // The search by fee stops at the first threshold that fits, so a high one placed early would
  // hide the lower ones after it.
  RequireContent(std::ranges::is_sorted(extraCardCosts, {}, &CostList::threshold), "extraCardCosts",
                 "the thresholds must rise");
  RequireRungs(wildCardCosts, "wildCardCosts");
  RequireRungs(reserveCardCosts, "reserveCardCosts");
  RequireRungs(powerCardCosts, "powerCardCosts");
}

}  // namespace Orvane::Solitaire
