/*
 * Sends single cards to the foundations and detects the win. Play asks removedCondition about each
 * foundation in turn, and opens a command only when one accepts, so a refused tap changes no pile.
 */
#include "game/model/classic/games/foundation_match_model.h"

#include "game/model/classic/match_conditions.h"

namespace Orvane::Solitaire::Klondike {

void FoundationMatchModel::Describe(Type<FoundationMatchModel>& type) {
  type.Base<AbstractMatchModel>().Inject(&FoundationMatchModel::removedCondition, kRemovedCondition);
}

bool FoundationMatchModel::Play(Card& card) {
  // A playable card may still lie under others, and only the top one may leave alone.
  CardPile* foundation = card.IsPlayable() && card.Pile().Top() == &card ? FindRemovedPileForCard(card) : nullptr;
  if (foundation) {
    StartCommand();
    SetPlayable(card, false);
    MoveStack(card, *foundation);
  }
  matchWon = foundation && CheckMatchWon();
  return foundation != nullptr;
}

CardPile* FoundationMatchModel::FindRemovedPileForCard(const Card& card) {
  for (CardPile& foundation : Piles(CardPileType::Removed)) {
    if (removedCondition->Evaluate(card, foundation.Top())) return &foundation;
  }
  return nullptr;
}

// Counting is enough, because removedCondition has already checked every card on its way in.
bool FoundationMatchModel::CheckMatchWon() {
  return std::ranges::all_of(Piles(CardPileType::Removed),
                             [](const CardPile& foundation) { return foundation.Count() == kRankCount; });
}

}  // namespace Orvane::Solitaire::Klondike
