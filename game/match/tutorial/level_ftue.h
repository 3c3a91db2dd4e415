// The tips that explain something new at the start of a level.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"

namespace Orvane {
class Camera;
class Container;
}  // namespace Orvane

namespace Orvane::Backend {
class IAssetService;
}

namespace Orvane::Solitaire {

class FTUELevelConfig;
class ILevelSelectionService;
class IPlayerService;

// Shows the selected level's tip, if that level is the next one for the player to win. A tip that fails to load is
// left out.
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
  Handle<Camera> parentCamera;
};

// On the root of a tip, beside its canvas. The object's name is the tip's id in the tutorial events.
class LevelFTUEController : public Backend::OVBehaviour {
 public:
  static void Describe(Type<LevelFTUEController>& type);

  void CompleteTutorial();

 protected:
  void HandleStarted() override;
};

}  // namespace Orvane::Solitaire
