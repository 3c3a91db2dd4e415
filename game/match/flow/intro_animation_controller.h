// For an animation that a new player sees before the tutorial. The top bar is hidden while it is enabled.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"

namespace Orvane::Solitaire {

class ILevelSelectionService;
class IPlayerService;
class ISceneService;
class PlayerCanvasCamera;

struct SkipIntroAnimationEvent : Backend::IGameEvent {};

class IntroAnimationController : public Backend::OVBehaviour {
 public:
  static void Describe(Type<IntroAnimationController>& type);

  // Goes on to the tutorial.
  void Complete();

 protected:
  void HandleEnabled() override;
  void HandleDisabled() override;

 private:
  Handle<IPlayerService> playerService;
  Handle<ILevelSelectionService> levelSelectionService;
  Handle<PlayerCanvasCamera> playerCanvas;
  Handle<ISceneService> sceneService;
};

}  // namespace Orvane::Solitaire
