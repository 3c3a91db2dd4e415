#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "backend/foundation/events/game_event.h"

namespace Orvane::Solitaire {

class SoundReference;

// Names one play of a sound. A negative one names none.
using PlayID = std::int64_t;
inline constexpr PlayID kNoPlay = -1;

// Plays whatever the player's settings say, so the raiser asks them first.
struct PlaySoundEvent : Backend::IGameEvent {
  PlaySoundEvent() = default;
  explicit PlaySoundEvent(std::shared_ptr<SoundReference> sound) : sound(std::move(sound)) {}

  std::shared_ptr<SoundReference> sound;
};

// A play has ended, been stopped or faded out. One whose clip failed to load never completes.
struct SoundCompleteEvent : Backend::IGameEvent {
  SoundCompleteEvent() = default;
  explicit SoundCompleteEvent(PlayID id) : id(id) {}

  PlayID id = kNoPlay;
};

}  // namespace Orvane::Solitaire
