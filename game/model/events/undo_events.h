// Undo in a level. The model only announces entries; an UndoHistory keeps them.
#pragma once

#include <utility>

#include "backend/foundation/events/game_event.h"

namespace Orvane::Solitaire {

class CardModel;

struct RevertEntry {
  // The card that the undo puts back. Without one, nothing before this step can be undone any more.
  Handle<CardModel> cardModel;
  int previousCurrentStreak = 0;
  int previousMaxStreak = 0;
};

struct RegisterRevertEntry : Backend::IGameEvent {
  explicit RegisterRevertEntry(RevertEntry entry = {}) : entry(std::move(entry)) {}
  RevertEntry entry;
};

// The player has paid for an undo.
struct RevertLastEntryEvent : Backend::IGameEvent {
  explicit RevertLastEntryEvent(RevertEntry entry) : entry(std::move(entry)) {}
  RevertEntry entry;
};

// The model has made it.
struct LastEntryRevertedEvent : Backend::IGameEvent {
  explicit LastEntryRevertedEvent(RevertEntry entry) : entry(std::move(entry)) {}
  RevertEntry entry;
};

}  // namespace Orvane::Solitaire
