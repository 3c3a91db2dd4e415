/*
 * Deals from the back of a shuffled vector, and puts in a full new deck only when a card is asked
 * for and none is left. Count() can therefore be 0 between two draws.
 */
#include "game/model/decks/shuffled_deck.h"

#include "engine/core/random.h"
#include "engine/core/types/type.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(ShuffledDeck);
void ShuffledDeck::Describe(Type<ShuffledDeck>& type) { type.Base<Deck>().Constructor<Random&>(); }

ShuffledDeck::ShuffledDeck(Random& rng) : Deck(rng) { RefreshDeck(); }

// The loop has to stop at Count(), because GetNextCard on an empty deck would refill it and never
// run dry. If nothing was left, the first draw refills this deck.
ShuffledDeck::ShuffledDeck(Random& rng, Deck& previous) : Deck(rng) {
  while (previous.Count() > 0) cards.push_back(previous.GetNextCard());
  rng.Shuffle(cards);
}

CardAttributes ShuffledDeck::GetNextCard() {
  if (cards.empty()) RefreshDeck();
  return TakeAt(Count() - 1);
}

CardAttributes ShuffledDeck::Remove(CardAttributes attributes) {
  if (cards.empty()) RefreshDeck();
  const CardAttributes card = TakeMatch(attributes);
  // Not reached when TakeMatch throws; the remaining cards then keep their order.
  rng.Shuffle(cards);
  return card;
}

void ShuffledDeck::RefreshDeck() {
  const auto all = FullDeck();
  cards.assign(all.begin(), all.end());
  rng.Shuffle(cards);
}

}  // namespace Orvane::Solitaire
