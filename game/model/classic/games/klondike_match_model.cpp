/*
 * Adds the stock and the discard pile to the column play of its base class. Draw turns cards from
 * one to the other, and Play on the empty stock turns them back, each as one command. Both keep
 * only the top card of those piles playable.
 */
#include "game/model/classic/games/klondike_match_model.h"

#include "game/model/classic/match_conditions.h"
#include "game/model/decks/deck.h"

namespace Orvane::Solitaire::Klondike {

using enum CardPileType;

ORVANE_TYPE(KlondikeMatchModel);
void KlondikeMatchModel::Describe(Type<KlondikeMatchModel>& type) {
  type.Base<FoundationMatchModel>().Constructor<Deck&, Options>();
}

KlondikeMatchModel::KlondikeMatchModel(Deck& deck, Options options)
    : KlondikeLikeMatchModel({{Stock}, {Discard}, {Removed, kSuitCount}, {Table, kColumnCount}}), options(options) {
  // Columns get 1 to 7 cards, 28 in all, with the last one face up.
  for (CardPile& column : Piles(Table)) DealCards(deck, column, column.Identifier() + 1, 1);
  DealStock(deck);
}

bool KlondikeMatchModel::Draw() {
  const int count = std::min(options.drawCount, StockPile().Count());
  if (count <= 0) return false;
  const CardRun stock = StockPile().Cards();
  // Copied top card first, because the cards are still needed after they have left the stock. The
  // last draw may be short: with drawCount 3 and two cards left, count is 2.
  const std::vector<Card*> drawn(stock.rbegin(), stock.rbegin() + count);

  StartCommand();
  // The old top is about to be buried. On the first draw the pile is empty, and the call must
  // accept that.
  SetTopPlayable(DiscardPile(), false);
  MoveCards(drawn, DiscardPile(), /*reversed=*/true);
  for (Card* card : drawn) {
    SetPlayable(*card, false);
    Show(*card);
  }
  SetTopPlayable(DiscardPile(), true);
  SetTopPlayable(StockPile(), true);
  return true;
}

bool KlondikeMatchModel::Play(CardPile& pile) {
  // Restocking needs an empty stock and a discard pile with cards; otherwise no command is opened.
  if (&pile != &StockPile() || !options.allowRestock || !pile.Empty() || DiscardPile().Empty()) return false;
  const CardRun discarded = DiscardPile().Cards();
  const std::vector<Card*> turned(discarded.rbegin(), discarded.rend());

  StartCommand();
  for (Card* card : turned) {
    SetPlayable(*card, false);
    Hide(*card);
  }
  MoveCards(turned, pile, /*reversed=*/true);
  SetTopPlayable(pile, true);
  return true;
}

bool KlondikeMatchModel::IsMoveableStack(CardRun stack) const { return tableCondition->HoldsAlong(stack); }

}  // namespace Orvane::Solitaire::Klondike
