// A pile of a classic game, bottom card first, named by its type and its number within that type. Its model owns it
// and alone changes it.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/types/enum.h"

namespace Orvane::Solitaire::Klondike {

class Card;

// Removed piles are the foundations, or where Pyramid's cleared cards go.
enum class CardPileType { Stock, Discard, Table, Removed, FreeCell };
ORVANE_ENUM(CardPileType, Stock, Discard, Table, Removed, FreeCell)

using CardRun = std::span<Card* const>;

class CardPile : public Object {
 public:
  CardPile(CardPileType type, int identifier) : type(type), identifier(identifier) {}

  CardPileType Type() const { return type; }
  int Identifier() const { return identifier; }

  CardRun Cards() const { return cards; }
  int Count() const { return static_cast<int>(cards.size()); }
  bool Empty() const { return cards.empty(); }
  // Null when the pile is empty.
  Card* Top() const { return cards.empty() ? nullptr : cards.back(); }
  // The card with all that lie on it, until the pile next changes. Empty for a card that is elsewhere.
  CardRun From(const Card& card) const { return {std::ranges::find(cards, &card), cards.end()}; }
  int IndexOf(const Card& card) const { return Count() - static_cast<int>(From(card).size()); }

 private:
  friend class AbstractMatchModel;

  CardPileType type;
  int identifier;
  std::vector<Card*> cards;
};

}  // namespace Orvane::Solitaire::Klondike
