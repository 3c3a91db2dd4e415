/*
 * Lays out 52 cards along a fixed walk, varied by a random rotation, direction and choice of
 * suits. Each card taken is remembered in lastCard, from which the next Refill works out its
 * starting rank.
 */
#include "game/model/decks/solved_deck.h"

#include "engine/core/random.h"

namespace Orvane::Solitaire {
namespace {

// Every rank occurs four times, and neighbours differ by one round the circle, as do the last and the first.
constexpr std::array<int, Deck::kSize> kWalk = {0, 1, 2, 1, 0, 12, 11, 12, 11, 10, 11, 10, 9, 8, 9, 10, 9, 8,
                                                7, 6, 7, 6, 7, 8,  7,  8,  9,  10, 11, 12, 0, 1, 2, 3,  2, 3,
                                                4, 3, 4, 5, 4, 5,  6,  5,  6,  5,  4,  3,  2, 1, 0, 12};

}  // namespace

// lastCard must be set before Refill reads it, so a random card stands in for the one before the
// first walk.
SolvedDeck::SolvedDeck(Random& rng) : Deck(rng), lastCard(FullDeck()[rng.Next(kSize)]) { Refill(); }

CardAttributes SolvedDeck::GetNextCard() {
  Refill();
  return lastCard = TakeAt(0);
}

// Taking a card from inside an untouched walk brings its two neighbours together, and their ranks
// are then equal or two apart.
CardAttributes SolvedDeck::Remove(CardAttributes attributes) {
  Refill();
  return lastCard = TakeMatch(attributes);
}

void SolvedDeck::Refill() {
  if (!cards.empty()) return;
  const bool mirrored = rng.Next(2) == 0;
  const CardRank start = ShiftRank(lastCard.rank, rng.Next(2) == 0 ? -1 : 1);
  // A start numbered 5 gives rotation 4, so offsets 0, 1, 2 become ranks 4, 5, 6, or 8, 7, 6 when
  // mirrored.
  const int rotation = static_cast<int>(start) - 1;

  std::array<std::array<int, kSuitCount>, kRankCount> suits;
  for (auto& order : suits) {
    order = {0, 1, 2, 3};
    rng.Shuffle(order);
  }

  // Counts the suits used up for each rank. The walk meets a rank exactly four times, so the index
  // stays within 0 to 3 and no card comes twice.
  std::array<int, kRankCount> handedOut{};
  for (const int offset : kWalk) {
    const int turned = (rotation + offset) % kRankCount;
    const int rank = mirrored ? kRankCount - 1 - turned : turned;
    cards.emplace_back(suits[rank][handedOut[rank]++], rank);
  }
}

}  // namespace Orvane::Solitaire
