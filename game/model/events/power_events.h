// Picking a power and the card to use it on.
#pragma once

#include <utility>

#include "backend/foundation/events/game_event.h"
#include "game/model/cards/card_list.h"

namespace Orvane::Solitaire {

class PowerButton;

// A power waits for a touch on one of these cards. Until it is deactivated, touches make no moves.
struct PowerHighlightEvent : Backend::IGameEvent {
  explicit PowerHighlightEvent(CardList cards) : cards(std::move(cards)) {}
  CardList cards;
};

struct PowerDeactivatedEvent : Backend::IGameEvent {
  explicit PowerDeactivatedEvent(CardList cards) : cards(std::move(cards)) {}
  CardList cards;
};

// A power took the last card, so the match is won without a move.
struct TableClearedByPowerEvent : Backend::IGameEvent {};

struct PowerButtonToggledEvent : Backend::IGameEvent {
  PowerButtonToggledEvent(PowerButton* powerButton, bool toggledOn) : powerButton(powerButton), toggledOn(toggledOn) {}
  PowerButton* powerButton;
  bool toggledOn;
};

struct ShowPowerFoldoutEvent : Backend::IGameEvent {
  explicit ShowPowerFoldoutEvent(bool show) : show(show) {}
  bool show;
};

}  // namespace Orvane::Solitaire
