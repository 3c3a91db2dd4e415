// Clock: thirteen piles, one for each rank. One card is playable at a time: a first tap turns it up, and a second puts
// it under the pile of its rank, whose top card is next. The game is won if the fourth King is the last to come.
#pragma once

#include "game/model/classic/abstract_match_model.h"

namespace Orvane::Solitaire::Klondike {

class ClockMatchModel final : public AbstractMatchModel {
 public:
  static void Describe(Type<ClockMatchModel>& type);
  explicit ClockMatchModel(Deck& deck);

  // No event tells of it, and undo clears it.
  bool MatchLost() const { return kingCount == 0; }

  using AbstractMatchModel::Play;
  bool Play(Card& card) override;

 private:
  CardPile& HomeOf(CardRank rank);
  void UpdateCounts(CardRank rank, int change);

  // Cards still to be placed.
  int kingCount = kSuitCount;
  int nonKingCount = kSuitCount * (kRankCount - 1);
};

}  // namespace Orvane::Solitaire::Klondike
