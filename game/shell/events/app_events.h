// Scenes, dialogs and the account.
#pragma once

#include <string>
#include <utility>

#include "backend/foundation/events/game_event.h"
#include "engine/core/callback.h"

namespace Orvane::Solitaire {

// The new scene has loaded all that it needs, and the loading screen still covers it.
struct SceneLoadedEvent : Backend::IGameEvent {
  explicit SceneLoadedEvent(std::string name = {}) : name(std::move(name)) {}
  std::string name;
};

struct AnimationComplete : Backend::IGameEvent {};

// Asks for the connectivity popup, which calls back once the device is online again.
struct CheckConnectivityEvent : Backend::IGameEvent {
  explicit CheckConnectivityEvent(Callback<> connectivityRestoredCallback)
      : connectivityRestoredCallback(std::move(connectivityRestoredCallback)) {}
  Callback<> connectivityRestoredCallback;
};

struct ShowModalDialogEvent : Backend::IGameEvent {
  // For one that comes from the bus's pool.
  void Reset() { *this = {}; }

  std::string mainButtonText = "Okay";
  std::string bodyText;
  Callback<> mainButtonCallback;
  bool allowCloseButton = true;
  bool allowMainButton = true;
};

struct SignOutEvent : Backend::IGameEvent {};

}  // namespace Orvane::Solitaire
