/*
 * Names the fields of a level's modifier configurations for the type system and answers questions
 * about a single entry. FixedCard() is built on Find(), which looks a placement up by its key.
 * Both CheckContent() methods hand the whole configuration to the level checks, one for the table
 * and one for the stock.
 */
#include "game/model/level/modifier_configs.h"

#include <algorithm>

#include "engine/core/types/type.h"
#include "game/model/level/level_check.h"
#include "game/model/modifiers/kinds/rank_and_suit.h"

namespace Orvane::Solitaire {

void MatchModifierEntry::Describe(Type<MatchModifierEntry>& type) {
  type.Field("cardIdentity", &MatchModifierEntry::cardIdentity)
      .Field("randomizeIdentity", &MatchModifierEntry::randomizeIdentity)
      .Field("modifiers", &MatchModifierEntry::modifiers);
}

// The pointer leads into the entry's own vector, so it holds only until modifiers changes.
const PlacementModifier* MatchModifierEntry::Find(std::string_view key) const {
  const auto found = std::ranges::find(modifiers, key, &PlacementModifier::modifierAttributeKey);
  return found != modifiers.end() ? &*found : nullptr;
}

// An entry with a suit placement but no rank placement gives that suit with CardRank::None. If a
// kind is placed twice, the first one counts.
CardAttributes MatchModifierEntry::FixedCard() const {
  const PlacementModifier* suit = Find(SuitCardModifier::kKey);
  const PlacementModifier* rank = Find(RankCardModifier::kKey);
  return {suit ? suit->suit : CardSuit::None, rank ? rank->rank : CardRank::None};
}

void BaseModifierConfig::Describe(Type<BaseModifierConfig>& type) {
  type.Base<Asset>().Implements<IContentCheck>().Field("entries", &BaseModifierConfig::entries);
}

ORVANE_TYPE(MatchModifierConfig);
void MatchModifierConfig::Describe(Type<MatchModifierConfig>& type) {
  type.Base<BaseModifierConfig>()
      .Field("timedLevel", &MatchModifierConfig::timedLevel)
      .Field("secondsOnTimer", &MatchModifierConfig::secondsOnTimer);
}

void MatchModifierConfig::CheckContent() const { CheckTableConfig(*this); }

ORVANE_TYPE(StockPileConfig);
void StockPileConfig::Describe(Type<StockPileConfig>& type) {
  type.Base<BaseModifierConfig>().Field("stockPileStartCount", &StockPileConfig::stockPileStartCount);
}

void StockPileConfig::CheckContent() const { CheckStockConfig(*this); }

}  // namespace Orvane::Solitaire
