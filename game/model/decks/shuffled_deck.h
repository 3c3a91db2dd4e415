// The ordinary deck: no card repeats within one refill.
#pragma once

#include "game/model/decks/deck.h"

namespace Orvane::Solitaire {

class ShuffledDeck : public Deck {
 public:
  static void Describe(Type<ShuffledDeck>& type);

  explicit ShuffledDeck(Random& rng);
  // Starts with what is left of the previous deck, which ends empty.
  ShuffledDeck(Random& rng, Deck& previous);

  CardAttributes GetNextCard() override;
  CardAttributes Remove(CardAttributes attributes) override;

 private:
  void RefreshDeck();
};

}  // namespace Orvane::Solitaire
