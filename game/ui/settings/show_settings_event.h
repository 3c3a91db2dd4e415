#pragma once

#include "backend/foundation/events/game_event.h"
#include "engine/core/types/enum.h"

namespace Orvane::Solitaire {

enum class SettingsAction { None, LoginSocial };
ORVANE_ENUM(SettingsAction, None, LoginSocial)

// Opens the settings menu, which then does the action as if the player had asked for it there.
struct ShowSettingsEvent : Backend::IGameEvent {
  explicit ShowSettingsEvent(SettingsAction action = SettingsAction::None) : action(action) {}
  SettingsAction action;
};

}  // namespace Orvane::Solitaire
