// An endless supply of cards: a deck that has run out refills itself with 52 more. No deck promises a deal that can
// be won. The source of chance must outlive the deck.
#pragma once

#include <array>
#include <stdexcept>
#include <vector>

#include "engine/core/object.h"
#include "game/model/cards/card_attributes.h"

namespace Orvane {
class Random;
}

namespace Orvane::Solitaire {

class DeckError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

class Deck : public Object {
 public:
  static constexpr int kSize = kSuitCount * kRankCount;

  // Suit by suit from the Clubs, each from Ace to King.
  static std::array<CardAttributes, kSize> FullDeck();

  virtual CardAttributes GetNextCard() = 0;
  // Takes that very card, or else the first one that shares its rank or its suit. Throws DeckError when there is none.
  virtual CardAttributes Remove(CardAttributes attributes) = 0;

  // The cards left before the next refill.
  int Count() const { return static_cast<int>(cards.size()); }

 protected:
  explicit Deck(Random& rng) : rng(rng) {}

  CardAttributes TakeAt(int index);
  CardAttributes TakeMatch(CardAttributes wanted);

  std::vector<CardAttributes> cards;
  Random& rng;

 private:
  int FindPartialCard(CardAttributes wanted) const;
};

}  // namespace Orvane::Solitaire
