// The tips that explain something new at the start of a level.
#pragma once

#include <string>
#include <string_view>

#include "backend/foundation/bridge/ov_behaviour.h"

namespace Orvane {
class Camera;
class Container;
}  // namespace Orvane

namespace Orvane::Backend {
class IAssetService;
}

namespace Orvane::Solitaire {

class FlagData;
class FTUELevelConfig;
class ILevelSelectionService;
class IPlayerService;

// Shows the selected level's tip, if that level is the next one for the player to win and the player has not yet
// closed that tip, on any device. A tip that fails to load is left out.
class InitializeLevelFTUE : public Backend::OVBehaviour {
 public:
  static void Describe(Type<InitializeLevelFTUE>& type);

 protected:
  void HandleEnabled() override;

 private:
  Handle<Container> container;
  Handle<FTUELevelConfig> config;
  Handle<IPlayerService> playerService;
  Handle<ILevelSelectionService> levelSelectionService;
  Handle<Backend::IAssetService> assetService;
  Handle<FlagData> flags;
  Handle<Camera> parentCamera;
};

// The player's flag that a tip of that name has been seen.
std::string SeenTipFlag(std::string_view tipName);

// On the root of a tip, beside its canvas. The object's name is the tip's id in the tutorial events.
class LevelFTUEController : public Backend::OVBehaviour {
 public:
  static void Describe(Type<LevelFTUEController>& type);

  // Remembers for the player that the tip has been seen.
  void CompleteTutorial();

 protected:
  void HandleStarted() override;

 private:
  Handle<FlagData> flags;
};

}  // namespace Orvane::Solitaire
