// A solved deck's walk, cut into streaks and laid out in a random order: runs of neighbouring ranks with breaks
// between them. The lengths of the streaks stay the same for the life of the deck.
#pragma once

#include "game/model/decks/deck.h"

namespace Orvane::Solitaire {

class MultiStreakDeck : public Deck {
 public:
  static constexpr int kDefaultStreakCount = 12;
  // How far the length of a streak may stray from an even share.
  static constexpr int kPercentDivergence = 40;

  // Throws DeckError when 52 cards cannot be cut that way, as for 18 streaks or more.
  explicit MultiStreakDeck(Random& rng, int streakCount = kDefaultStreakCount);
  // Throws DeckError unless the lengths add up to 52.
  MultiStreakDeck(Random& rng, std::vector<int> streaks);

  CardAttributes GetNextCard() override;
  CardAttributes Remove(CardAttributes attributes) override;

  const std::vector<int>& Streaks() const { return streaks; }

 private:
  void Refill();

  std::vector<int> streaks;
};

}  // namespace Orvane::Solitaire
