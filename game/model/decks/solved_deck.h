// A deck in the order of one closed walk through the ranks: each card is a neighbour of the one before it.
#pragma once

#include "game/model/decks/deck.h"

namespace Orvane::Solitaire {

class SolvedDeck : public Deck {
 public:
  explicit SolvedDeck(Random& rng);

  CardAttributes GetNextCard() override;
  CardAttributes Remove(CardAttributes attributes) override;

 private:
  void Refill();

  // A new walk starts next to it, unless the walk is mirrored.
  CardAttributes lastCard;
};

}  // namespace Orvane::Solitaire
