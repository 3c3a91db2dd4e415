// Deals the given cards in order, and then the same again. It sets up a known game for tests and for bots.
#pragma once

#include "game/model/decks/deck.h"

namespace Orvane::Solitaire {

class StackedDeck : public Deck {
 public:
  StackedDeck(Random& rng, const std::vector<CardAttributes>& order)
      : Deck(rng), refill(order.rbegin(), order.rend()) {}

  CardAttributes GetNextCard() override {
    if (cards.empty()) cards = refill;
    return TakeAt(Count() - 1);
  }

  CardAttributes Remove(CardAttributes attributes) override {
    if (cards.empty()) cards = refill;
    return TakeMatch(attributes);
  }

 private:
  std::vector<CardAttributes> refill;
};

}  // namespace Orvane::Solitaire
