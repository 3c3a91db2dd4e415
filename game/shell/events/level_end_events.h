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
struct CompletePickemGameEvent : Backend::IGameEvent {};
struct CompleteRateUsEvent : Backend::IGameEvent {};

}  // namespace Orvane::Solitaire
