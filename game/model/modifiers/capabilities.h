// The ways in which a modifier can take part in the rules. Where several of a card's modifiers could handle a play,
// the first in its list does.
#pragma once

namespace Orvane::Solitaire {

class CardModel;
class MatchModel;

struct ModelActionResult {
  bool revertable = false;
  bool streakable = false;
};

// A play that counts for the streak and ends the undo history.
inline constexpr ModelActionResult kStreakable{.streakable = true};

// Plays its card in place of the match's default play.
class IModelPlayCard {
 public:
  virtual ~IModelPlayCard() = default;
  virtual ModelActionResult PlayCard(MatchModel& match) = 0;
};

// From the top of the discard pile, acts in place of whatever card the player plays.
class IModelActivateCard {
 public:
  virtual ~IModelActivateCard() = default;
  virtual ModelActionResult ActivateCard(MatchModel& match) = 0;
};

// Told by the default play, before the card moves.
class IModelOnCardPlayed {
 public:
  virtual ~IModelOnCardPlayed() = default;
  virtual void OnCardPlayed() = 0;
};

// Decides a match that ranks cannot.
class ICanMatch {
 public:
  virtual ~ICanMatch() = default;
  virtual bool CanMatch(const CardModel& tableCard, const CardModel& discardTop) const = 0;
};

class IFreezable {
 public:
  virtual ~IFreezable() = default;
  virtual bool IsFrozen() const = 0;
  virtual void Freeze() = 0;
  virtual void UnFreeze() = 0;
};

// Frost does not spread to its card.
class INonfreezable {
 public:
  virtual ~INonfreezable() = default;
};

// Raises its counter by one: first in the rules, later for the player to see.
class IIncrementable {
 public:
  virtual ~IIncrementable() = default;
  virtual void IncrementModel() = 0;
  virtual void IncrementView() = 0;
};

}  // namespace Orvane::Solitaire
