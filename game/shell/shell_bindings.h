// The part of the shell that no designer configures.
#pragma once

#include <memory>

namespace Orvane {
class Container;
}

namespace Orvane::Solitaire {

class PlayerData;

// Binds the player's records and the services for scenes, level selection, the player and scores. They need the
// backend's services, a GlobalWorldConfig, a FeedbackConfig and the two loading screens.
void InstallShell(Container& container, const std::shared_ptr<PlayerData>& playerData);

}  // namespace Orvane::Solitaire
