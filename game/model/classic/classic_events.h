// What the models, controllers and views of a classic game tell each other.
#pragma once

#include "backend/foundation/events/game_event.h"
#include "engine/core/math.h"
#include "game/model/classic/card_pile.h"

namespace Orvane::Solitaire::Klondike {

// The model has moved these cards, in this order. The list is valid only during the raise.
struct MoveCardsEvent : Backend::IGameEvent {
  MoveCardsEvent(const CardPile& source, const CardPile& destination, CardRun cards)
      : source(source), destination(destination), cards(cards) {}
  const CardPile& source;
  const CardPile& destination;
  CardRun cards;
};

// An action or an undo has changed the game.
struct EndTurnEvent : Backend::IGameEvent {};

// After each turn of a game that is not won: whether the rest can be played without the player.
struct EnableAutoCompleteEvent : Backend::IGameEvent {
  explicit EnableAutoCompleteEvent(bool enabled) : enabled(enabled) {}
  bool enabled;
};

struct AutoCompleteMatchEvent : Backend::IGameEvent {};
struct DisplayRulesEvent : Backend::IGameEvent {};

// In world units: how far a finger is from where it went down, or one turn of the wheel.
struct ScrollViewportEvent : Backend::IGameEvent {
  explicit ScrollViewportEvent(Vec2 delta) : delta(delta) {}
  Vec2 delta;
};

}  // namespace Orvane::Solitaire::Klondike
