/*
 * Checks the card decks, which refill themselves on the next draw once they are empty. Each refill
 * must hold the full 52 cards, whatever order the deck builds. The walk tests rely on neighbouring
 * cards being one rank apart, and repeat over many seeds because the order is random.
 */
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "game/model/decks/multi_streak_deck.h"
#include "game/model/decks/shuffled_deck.h"
#include "game/model/decks/solved_deck.h"

namespace Orvane::Solitaire {
namespace {

std::vector<CardAttributes> Take(Deck& deck, int count = Deck::kSize) {
  std::vector<CardAttributes> cards;
  for (int i = 0; i < count; ++i) cards.push_back(deck.GetNextCard());
  return cards;
}

// Looks for the first neighbours that are not one rank apart; finding none makes a chain. King and
// Ace must count as neighbours: otherwise steps would alternate between odd and even ranks, and 28
// odd and 24 even cards could not form a closed walk.
bool IsChain(const std::vector<CardAttributes>& cards) {
  return std::ranges::adjacent_find(cards, [](CardAttributes first, CardAttributes second) {
           return RankDistance(first.rank, second.rank) != 1;
         }) == cards.end();
}

TEST(Decks, EachRefillHoldsEveryCardOnce) {
  Random random;
  ShuffledDeck shuffled(random);
  SolvedDeck solved(random);
  MultiStreakDeck streaks(random);
  for (Deck* deck : std::initializer_list<Deck*>{&shuffled, &solved, &streaks}) {
    const auto first = Take(*deck);
    EXPECT_EQ(deck->Count(), 0);
    const auto second = Take(*deck);
    EXPECT_TRUE(std::ranges::is_permutation(first, Deck::FullDeck()));
    EXPECT_TRUE(std::ranges::is_permutation(second, Deck::FullDeck()));
    EXPECT_NE(first, second);
  }
}

TEST(Decks, RemoveTakesTheCardOrOneLikeItOrFails) {
  Random random;
  ShuffledDeck deck(random);
  const CardAttributes seven(CardSuit::Hearts, CardRank::Seven);
  EXPECT_EQ(deck.Remove(seven), seven);
  const CardAttributes anyQueen(CardSuit::None, CardRank::Queen);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(deck.Remove(anyQueen).rank, CardRank::Queen);
  EXPECT_THROW(deck.Remove(anyQueen), DeckError);
  EXPECT_EQ(deck.Count(), 47);

  const CardAttributes standIn = deck.Remove(seven);
  EXPECT_NE(standIn.rank == seven.rank, standIn.suit == seven.suit);
}

TEST(Decks, AShuffledDeckTakesOverWhatAnotherHasLeft) {
  Random random;
  SolvedDeck previous(random);
  auto all = Take(previous, 45);
  ShuffledDeck rest(random, previous);
  EXPECT_EQ(previous.Count(), 0);
  ASSERT_EQ(rest.Count(), 7);
  std::ranges::copy(Take(rest, 7), std::back_inserter(all));
  EXPECT_TRUE(std::ranges::is_permutation(all, Deck::FullDeck()));
}

TEST(Decks, ASolvedDeckIsOneClosedWalkAndStreaksArePiecesOfOne) {
  for (int seed = 0; seed < 50; ++seed) {
    Random random(seed);
    SolvedDeck solved(random);
    auto walk = Take(solved);
    // Repeating the first card at the end also checks the step that closes the walk.
    walk.push_back(walk.front());
    EXPECT_TRUE(IsChain(walk));

    MultiStreakDeck deck(random);
    ASSERT_EQ(deck.Streaks().size(), 12);
    for (const int length : deck.Streaks()) {
      EXPECT_TRUE(length >= 2 && length <= 5) << length;
      EXPECT_TRUE(IsChain(Take(deck, length)));
    }
  }
}

TEST(Decks, ANewWalkStartsBesideTheLastCardOrAtTheMirrorImageOfThat) {
  std::set<CardRank> starts;
  for (int seed = 0; seed < 50; ++seed) {
    Random random(seed);
    SolvedDeck deck(random);
    // Leaves only the four Threes, so a Three is the last card before the refill. Its neighbours
    // are Two and Four. The mirror of rank r is 14 - r, which turns 3 into Jack, with neighbours
    // Ten and Queen.
    for (const CardAttributes card : Deck::FullDeck()) {
      if (card.rank != CardRank::Three) deck.Remove(card);
    }
    Take(deck, kSuitCount);
    starts.insert(deck.GetNextCard().rank);
  }
  EXPECT_THAT(starts, testing::ElementsAre(CardRank::Two, CardRank::Four, CardRank::Ten, CardRank::Queen));
}

TEST(Decks, StreaksThatCannotMakeADeckAreRefused) {
  Random random;
  EXPECT_THAT([&] { MultiStreakDeck(random, 18); },
              testing::ThrowsMessage<DeckError>(testing::StartsWith("Failed to find valid permutation with [18, 2,")));
  EXPECT_THROW(MultiStreakDeck(random, 0), DeckError);
  // The lengths add up to 60, more than the 52 cards of a deck.
  EXPECT_THROW(MultiStreakDeck(random, std::vector{30, 30}), DeckError);
}

}  // namespace
}  // namespace Orvane::Solitaire
