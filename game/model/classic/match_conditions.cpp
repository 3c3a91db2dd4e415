/*
 * Compares a card with the one it would lie on, by rank and, in some classes, by suit or colour.
 * HoldsAlong applies the same test to each pair of neighbours, so one condition can judge both a
 * single placement and a whole run.
 */
#include "game/model/classic/match_conditions.h"

#include "game/model/classic/card.h"

namespace Orvane::Solitaire::Klondike {
namespace {

// Does not wrap around: King is 13, and no rank is 14.
bool OneRankUnder(const Card& lower, const Card& higher) {
  return static_cast<int>(lower.Rank()) + 1 == static_cast<int>(higher.Rank());
}

}  // namespace

bool IMatchCondition::HoldsAlong(CardRun run) const {
  // The run goes from the lowest card to the top, so the earlier of two neighbours is `below`. A
  // single card has no neighbours and passes.
  const auto breaks = [this](const Card* below, const Card* card) { return !Evaluate(*card, below); };
  return std::ranges::adjacent_find(run, breaks) == run.end();
}

bool AdjacentRankMatchCondition::Evaluate(const Card& card, const Card* below) const {
  return below && RankDistance(card.Rank(), below->Rank()) == 1;
}

bool AlternatingRankCompareMatchCondition::Evaluate(const Card& card, const Card* below) const {
  if (!below) return card.Rank() == CardRank::King;
  return ColorOf(card.Suit()) != ColorOf(below->Suit()) && OneRankUnder(card, *below);
}

bool AscendingRankMatchCondition::Evaluate(const Card& card, const Card* below) const {
  return below && OneRankUnder(card, *below);
}

bool AscendingSameSuitMatchCondition::Evaluate(const Card& card, const Card* below) const {
  return below && card.Suit() == below->Suit() && OneRankUnder(card, *below);
}

bool SameSuitRankCompareMatchCondition::Evaluate(const Card& card, const Card* below) const {
  if (!below) return card.Rank() == CardRank::Ace;
  // The arguments are swapped because foundations grow upwards: a 5 goes on a 4.
  return card.Suit() == below->Suit() && OneRankUnder(*below, card);
}

}  // namespace Orvane::Solitaire::Klondike
