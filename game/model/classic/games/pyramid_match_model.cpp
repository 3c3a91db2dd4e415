/*
 * Removes Kings and pairs through one routine, TryRemove, which Play calls with one card and Move
 * with two. Each removal may uncover places of the pyramid, so FreeUncoveredCards runs after every
 * card that leaves. Draw spreads stock cards over the discard piles.
 */
#include "game/model/classic/games/pyramid_match_model.h"

#include "game/model/decks/deck.h"

namespace Orvane::Solitaire::Klondike {

using enum CardPileType;

ORVANE_TYPE(PyramidMatchModel);
void PyramidMatchModel::Describe(Type<PyramidMatchModel>& type) {
  type.Base<AbstractMatchModel>().Constructor<Deck&>();
}

PyramidMatchModel::PyramidMatchModel(Deck& deck)
    : AbstractMatchModel({{Stock}, {Removed}, {Discard, kDiscardCount}, {Table, kTableCount}}) {
  for (CardPile& place : Piles(Table)) Show(DealCard(deck.GetNextCard(), place));
  FreeUncoveredCards();
  for (CardPile& discard : Piles(Discard)) DealCards(deck, discard, 1, 1);
  DealStock(deck);
}

bool PyramidMatchModel::Draw() {
  if (StockPile().Empty()) return false;
  StartCommand();
  for (CardPile& discard : Piles(Discard)) {
    // A short stock fills only the first discard piles and leaves the others as they were.
    if (StockPile().Empty()) break;
    SetTopPlayable(discard, false);
    MoveCard(*StockPile().Top(), discard);
    UpdatePile(discard);
  }
  SetTopPlayable(StockPile(), true);
  return true;
}

bool PyramidMatchModel::Play(Card& card) { return TryRemove({&card}); }

bool PyramidMatchModel::Move(Card& card, Card& destination) { return TryRemove({&card, &destination}); }

// Checks the whole group before anything moves. A King alone makes 13, as do a Queen and an Ace,
// 12 + 1. A card dropped on itself fails, since twice a rank is even.
bool PyramidMatchModel::TryRemove(std::initializer_list<Card*> group) {
  int sum = 0;
  for (const Card* card : group) {
    if (!card->IsPlayable() || !card->IsShown()) return false;
    sum += static_cast<int>(card->Rank());
  }
  if (sum != static_cast<int>(CardRank::King)) return false;

  StartCommand();
  for (Card* card : group) {
    MoveStack(*card, *GetPile(Removed));
    FreeUncoveredCards();
  }
  // Must follow the loop: the pass after the first card has moved could make the second playable
  // again while it still lies in the pyramid.
  for (Card* card : group) SetPlayable(*card, false);
  matchWon = std::ranges::all_of(Piles(Table), &CardPile::Empty);
  return true;
}

void PyramidMatchModel::FreeUncoveredCards() {
  const std::span<CardPile> places = Piles(Table);
  // Indexes past the last place count as cleared, which leaves the bottom row free from the start.
  const auto isCleared = [places](int place) { return place >= kTableCount || places[place].Empty(); };
  for (int row = 0, place = 0; row < kPyramidSize; ++row) {
    for (int column = 0; column <= row; ++column, ++place) {
      // The two places covering a card follow from its row: place 2, in row 1, lies under 4 and 5.
      if (isCleared(place + row + 1) && isCleared(place + row + 2)) SetTopPlayable(places[place], true);
    }
  }
}

}  // namespace Orvane::Solitaire::Klondike
