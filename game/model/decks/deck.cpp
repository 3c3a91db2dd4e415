/*
 * Holds the card picking that the decks share. TakeAt and TakeMatch never refill, so a deck must
 * make sure that it has cards before calling them.
 */
#include "game/model/decks/deck.h"

#include <algorithm>

namespace Orvane::Solitaire {

std::array<CardAttributes, Deck::kSize> Deck::FullDeck() {
  std::array<CardAttributes, kSize> all;
  // Card 14, for example, gets suit 14 / 13 = 1 and rank 14 % 13 = 1.
  for (int i = 0; i < kSize; ++i) all[i] = {i / kRankCount, i % kRankCount};
  return all;
}

CardAttributes Deck::TakeAt(int index) {
  // at() throws on a bad index before anything is erased, so a failed call leaves the deck as it
  // was.
  const CardAttributes card = cards.at(index);
  cards.erase(cards.begin() + index);
  return card;
}

CardAttributes Deck::TakeMatch(CardAttributes wanted) {
  const auto exact = std::ranges::find(cards, wanted);
  return TakeAt(exact != cards.end() ? static_cast<int>(exact - cards.begin()) : FindPartialCard(wanted));
}

int Deck::FindPartialCard(CardAttributes wanted) const {
  // The first hit from the front wins, whether by rank or by suit: a card of the right suit at 0
  // beats one of the right rank at 3.
  for (int i = 0; i < Count(); ++i) {
    if (cards[i].rank == wanted.rank || cards[i].suit == wanted.suit) return i;
  }
  throw DeckError("Unable to find specified card in deck.");
}

}  // namespace Orvane::Solitaire
