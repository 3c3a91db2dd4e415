/*
 * Deals 52 cards as streaks of fixed lengths. The lengths are drawn once, at construction, and
 * Refill fills them from a fresh SolvedDeck whenever the cards have run out. GetNextCard then
 * deals from the front, which keeps each streak in walking order.
 */
#include "game/model/decks/multi_streak_deck.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "game/model/decks/solved_deck.h"

namespace Orvane::Solitaire {
namespace {

// Counted anew for each streak. It ends a search that cannot succeed: with 18 streaks the longest
// may be 2, which leaves room for only 36 cards.
constexpr int kMaxFailedPicks = 1000;

// Starts from even shares, then moves each streak towards a random length by trading single cards with the others.
std::vector<int> GenerateStreaks(Random& rng, int streakCount) {
  if (streakCount < 1) throw DeckError("A deck needs at least one streak.");
  // For 12 streaks the share is 4, the shortest 2 and the longest 5; the 4 cards left over make
  // the first streak 8 until it trades them away.
  const int share = Deck::kSize / streakCount;
  const int shortest = share * (100 - MultiStreakDeck::kPercentDivergence) / 100;
  const int longest = share * (100 + MultiStreakDeck::kPercentDivergence) / 100;
  std::vector<int> streaks(streakCount, share);
  streaks.front() += Deck::kSize % streakCount;

  for (int i = 0; i < streakCount; ++i) {
    int missing = rng.Range(shortest, longest) - streaks[i];
    for (int failures = 0; missing != 0;) {
      const int step = missing > 0 ? 1 : -1;
      int& partner = streaks[rng.Next(streakCount)];
      // The partner must stay within the limits as well. Each trade moves one card, so the sum
      // remains 52.
      if (step > 0 ? partner > shortest : partner < longest) {
        streaks[i] += step;
        partner -= step;
        missing -= step;
      } else if (++failures > kMaxFailedPicks) {
        throw DeckError(fmt::format("Failed to find valid permutation with [{}] at {}", fmt::join(streaks, ", "), i));
      }
    }
  }
  return streaks;
}

}  // namespace

MultiStreakDeck::MultiStreakDeck(Random& rng, int streakCount)
    : MultiStreakDeck(rng, GenerateStreaks(rng, streakCount)) {}

MultiStreakDeck::MultiStreakDeck(Random& rng, std::vector<int> lengths) : Deck(rng), streaks(std::move(lengths)) {
  // An empty list adds up to 0 and is turned down by the first test, so min never sees an empty
  // range.
  if (std::reduce(streaks.begin(), streaks.end()) != kSize || std::ranges::min(streaks) < 0) {
    throw DeckError("The streaks of a deck must add up to 52 cards.");
  }
  Refill();
}

CardAttributes MultiStreakDeck::GetNextCard() {
  Refill();
  return TakeAt(0);
}

CardAttributes MultiStreakDeck::Remove(CardAttributes attributes) {
  Refill();
  return TakeMatch(attributes);
}

void MultiStreakDeck::Refill() {
  if (!cards.empty()) return;
  std::vector<int> cuttingOrder(streaks.size());
  std::iota(cuttingOrder.begin(), cuttingOrder.end(), 0);
  rng.Shuffle(cuttingOrder);

  SolvedDeck solved(rng);
  cards.resize(kSize);
  for (const int streak : cuttingOrder) {
    // The streak's place depends on its index, its piece of the walk on the cutting order. With
    // lengths 3, 5, 44 and order 1, 0, 2, the walk's first five cards go to positions 3 to 7 and
    // the next three to 0 to 2.
    const int start = std::reduce(streaks.begin(), streaks.begin() + streak);
    std::generate_n(cards.begin() + start, streaks[streak], [&] { return solved.GetNextCard(); });
  }
}

}  // namespace Orvane::Solitaire
