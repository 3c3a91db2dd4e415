// The screens round a match.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "backend/foundation/events/game_event.h"

namespace Orvane::Solitaire {

// A declaration is enough here, as a shared_ptr may point to an incomplete type.
class WorldConfig;

// Time for the cards to fly in.
struct PlayIntroEvent : Backend::IGameEvent {};

struct LevelAnimationComplete : Backend::IGameEvent {};

struct PostLevelUnlockWorldEvent : Backend::IGameEvent {
  explicit PostLevelUnlockWorldEvent(std::shared_ptr<WorldConfig> newWorld) : newWorld(std::move(newWorld)) {}
  // Shares ownership, so the world stays alive for as long as a copy of the event does, even if
  // the raiser lets go of it.
  std::shared_ptr<WorldConfig> newWorld;
};

struct ShowClassicModesEvent : Backend::IGameEvent {};

struct InGameMessageEvent : Backend::IGameEvent {
  explicit InGameMessageEvent(std::string message) : message(std::move(message)) {}
  std::string message;
};

}  // namespace Orvane::Solitaire
