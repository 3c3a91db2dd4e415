// Rank, suit and colour of a playing card, shared by the levels and the classic games.
#pragma once

#include <string>

#include "engine/core/types/enum.h"

namespace Orvane::Solitaire {

enum class CardRank { None, Ace, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Max };
ORVANE_ENUM(CardRank, None, Ace, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King)

enum class CardSuit { None, Clubs, Diamonds, Hearts, Spades, Max };
ORVANE_ENUM(CardSuit, None, Clubs, Diamonds, Hearts, Spades)

// Where a colour restricts a match, None stands for any.
enum class CardColor { None, Black, Red };
ORVANE_ENUM(CardColor, None, Black, Red)

inline constexpr int kRankCount = 13;
inline constexpr int kSuitCount = 4;

constexpr CardColor ColorOf(CardSuit suit) {
  return suit == CardSuit::Diamonds || suit == CardSuit::Hearts ? CardColor::Red : CardColor::Black;
}

// How far apart two ranks are. King and Ace are neighbours, but Queen and Ace are eleven apart.
constexpr int RankDistance(CardRank first, CardRank second) {
  const int difference = static_cast<int>(first) - static_cast<int>(second);
  const int distance = difference < 0 ? -difference : difference;
  return distance == kRankCount - 1 ? 1 : distance;
}

// Moves round the circle of ranks, by at most one turn in either direction.
constexpr CardRank ShiftRank(CardRank rank, int steps) {
  return static_cast<CardRank>((static_cast<int>(rank) - 1 + steps + 2 * kRankCount) % kRankCount + 1);
}

// A card as a deck knows it. With None in one field it is a request for any card that has the other.
struct CardAttributes {
  constexpr CardAttributes() = default;
  constexpr CardAttributes(CardSuit suit, CardRank rank) : suit(suit), rank(rank) {}
  // From indexes that start at 0: (0, 0) is the Ace of Clubs.
  constexpr CardAttributes(int suitIndex, int rankIndex)
      : suit(static_cast<CardSuit>(suitIndex + 1)), rank(static_cast<CardRank>(rankIndex + 1)) {}

  bool operator==(const CardAttributes&) const = default;

  CardSuit suit = CardSuit::None;
  CardRank rank = CardRank::None;
};

// "Seven of Hearts", "any Seven" or "any card of Hearts".
inline std::string ToString(CardAttributes card) {
  if (card.suit == CardSuit::None) return "any " + EnumName(card.rank);
  return (card.rank == CardRank::None ? "any card" : EnumName(card.rank)) + " of " + EnumName(card.suit);
}

}  // namespace Orvane::Solitaire
