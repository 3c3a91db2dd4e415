/*
 * Puts each turned card under the pile of its rank and keeps two counts of cards still to be
 * placed, which decide win and loss. Play lowers a count and records the opposite change in the
 * same command, so undo restores the counts and matchWon together.
 */
#include "game/model/classic/games/clock_match_model.h"

#include "game/model/decks/deck.h"

namespace Orvane::Solitaire::Klondike {

using enum CardPileType;

ORVANE_TYPE(ClockMatchModel);
void ClockMatchModel::Describe(Type<ClockMatchModel>& type) { type.Base<AbstractMatchModel>().Constructor<Deck&>(); }

ClockMatchModel::ClockMatchModel(Deck& deck) : AbstractMatchModel({{Table, kRankCount}}) {
  for (CardPile& pile : Piles(Table)) DealCards(deck, pile, kSuitCount, 0);
  SetTopPlayable(HomeOf(CardRank::King), true);
}

bool ClockMatchModel::Play(Card& card) {
  if (!card.IsPlayable() || matchWon || MatchLost()) return false;
  StartCommand();
  if (!card.IsShown()) {
    Show(card);
    return true;
  }

  const CardRank rank = card.Rank();
  SetPlayable(card, false);
  MoveCardToBottom(card, HomeOf(rank));
  UpdateCounts(rank, -1);
  AddRevertAction([this, rank] { UpdateCounts(rank, +1); });
  // When the fourth King is placed too early, kingCount is 0 and no further card opens.
  if (!matchWon && !MatchLost()) SetTopPlayable(HomeOf(rank), true);
  return true;
}

// Ace has index 0 and King index 12, as the table piles are the only ones here.
CardPile& ClockMatchModel::HomeOf(CardRank rank) { return Piles()[static_cast<int>(rank) - 1]; }

void ClockMatchModel::UpdateCounts(CardRank rank, int change) {
  (rank == CardRank::King ? kingCount : nonKingCount) += change;
  matchWon = nonKingCount == 0;
}

}  // namespace Orvane::Solitaire::Klondike
