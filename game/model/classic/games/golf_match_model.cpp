/*
 * Runs a game in which both Draw and Play end on the discard pile, whose top card the next play is
 * compared with. The constructor puts a card there, so that comparison has a card from the start.
 * The columns take 35 cards and the discard pile one, which leaves 16 for the stock.
 */
#include "game/model/classic/games/golf_match_model.h"

#include "game/model/classic/match_conditions.h"
#include "game/model/decks/deck.h"

namespace Orvane::Solitaire::Klondike {

using enum CardPileType;

ORVANE_TYPE(GolfMatchModel);
void GolfMatchModel::Describe(Type<GolfMatchModel>& type) { type.Base<AbstractMatchModel>().Constructor<Deck&>(); }

GolfMatchModel::GolfMatchModel(Deck& deck) : AbstractMatchModel({{Stock}, {Discard}, {Table, kColumnCount}}) {
  for (CardPile& column : Piles(Table)) {
    while (column.Count() < kColumnLength) Show(DealCard(deck.GetNextCard(), column));
    SetTopPlayable(column, true);
  }
  Show(DealCard(deck.GetNextCard(), DiscardPile()));
  DealStock(deck);
}

bool GolfMatchModel::Draw() {
  Card* card = StockPile().Top();
  if (!card) return false;
  StartCommand();
  MoveCard(*card, DiscardPile());
  Show(*card);
  // A discarded card serves only for comparison and cannot be played again.
  SetPlayable(*card, false);
  SetTopPlayable(StockPile(), true);
  return true;
}

bool GolfMatchModel::Play(Card& card) {
  // The top of the stock is marked playable too, so the pile type has to be tested.
  if (!card.IsPlayable() || card.Pile().Type() != Table || !tableCondition->Evaluate(card, DiscardPile().Top())) {
    return false;
  }
  StartCommand();
  MoveStack(card, DiscardPile());
  SetPlayable(card, false);
  // Cards left in the stock do not matter.
  matchWon = std::ranges::all_of(Piles(Table), &CardPile::Empty);
  return true;
}

}  // namespace Orvane::Solitaire::Klondike
