// How the steps that can come between a win and its results tell the post-level popup about themselves.
#pragma once

#include "backend/foundation/events/game_event.h"

namespace Orvane::Solitaire {

// A pick'em game is due.
struct InitializePickemGameEvent : Backend::IGameEvent {};
struct CompletePickemGameEvent : Backend::IGameEvent {};
struct CompleteRateUsEvent : Backend::IGameEvent {};

}  // namespace Orvane::Solitaire
