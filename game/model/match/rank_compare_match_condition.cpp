/*
 * Compares ranks if it can, and otherwise asks one card's ICanMatch modifier.
 */
#include "game/model/match/rank_compare_match_condition.h"

#include "game/model/cards/card_model.h"
#include "game/model/modifiers/capabilities.h"
#include "game/model/modifiers/kinds/rank_and_suit.h"

namespace Orvane::Solitaire {

bool RankCompareMatchCondition::Evaluate(const CardModel& tableCard, const CardModel& discardTop) const {
  const auto* tableRank = tableCard.GetModifier<RankCardModifier>();
  const auto* topRank = discardTop.GetModifier<RankCardModifier>();
  // The distance must be exact: with absoluteDistance at 1, a result of 0 or 2 is no match.
  if (tableRank && topRank) return tableRank->Compare(*topRank) == absoluteDistance;

  const auto* tableJudge = tableCard.GetModifier<ICanMatch>();
  const auto* topJudge = discardTop.GetModifier<ICanMatch>();
  if (!(tableRank || tableJudge) || !(topRank || topJudge)) return false;
  // The table card's judge goes first, and the arguments keep their order whichever judge is
  // asked.
  return (tableJudge ? tableJudge : topJudge)->CanMatch(tableCard, discardTop);
}

}  // namespace Orvane::Solitaire
