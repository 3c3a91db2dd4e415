// Whether one card may lie on another. A game's rules name the role of a condition, and its bindings pick the class.
#pragma once

#include "game/model/classic/card_pile.h"

namespace Orvane::Solitaire::Klondike {

// The ids that conditions are bound under: what a table pile takes, what a foundation takes, what moves as one.
inline constexpr const char* kTableCondition = "Table";
inline constexpr const char* kRemovedCondition = "Removed";
inline constexpr const char* kMoveCondition = "Move";

class IMatchCondition : public Object {
 public:
  // `below` is null for an empty pile.
  virtual bool Evaluate(const Card& card, const Card* below) const = 0;

  // Whether every card of the run may lie on the one before it.
  bool HoldsAlong(CardRun run) const;
};

// One rank up or down, with King and Ace as neighbours.
class AdjacentRankMatchCondition final : public IMatchCondition {
 public:
  bool Evaluate(const Card& card, const Card* below) const override;
};

// One rank lower and of the other colour; a King on an empty pile.
class AlternatingRankCompareMatchCondition final : public IMatchCondition {
 public:
  bool Evaluate(const Card& card, const Card* below) const override;
};

// One rank lower, of any suit.
class AscendingRankMatchCondition final : public IMatchCondition {
 public:
  bool Evaluate(const Card& card, const Card* below) const override;
};

// One rank lower and of the same suit.
class AscendingSameSuitMatchCondition final : public IMatchCondition {
 public:
  bool Evaluate(const Card& card, const Card* below) const override;
};

// One rank higher and of the same suit; an Ace on an empty pile.
class SameSuitRankCompareMatchCondition final : public IMatchCondition {
 public:
  bool Evaluate(const Card& card, const Card* below) const override;
};

}  // namespace Orvane::Solitaire::Klondike
