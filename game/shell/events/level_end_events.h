// How the steps that can come between a win and its results tell the post-level popup about themselves.
#pragma once

#include "backend/foundation/events/game_event.h"

namespace Orvane::Solitaire {

// A pick'em game is due: one that a level's streak started, or one won as a prize and owed until it is played.
struct InitializePickemGameEvent : Backend::IGameEvent {
  InitializePickemGameEvent() = default;
  explicit InitializePickemGameEvent(bool owed) : owed(owed) {}

  bool owed = false;
};
// The pick'em game is over: whoever waited for it goes on. A game given up on, whose board, pictures or popup did not
// come, ends too, and is not played.
struct CompletePickemGameEvent : Backend::IGameEvent {
  CompletePickemGameEvent() = default;
  explicit CompletePickemGameEvent(bool played) : played(played) {}

  bool played = false;
};
struct CompleteRateUsEvent : Backend::IGameEvent {};

}  // namespace Orvane::Solitaire
