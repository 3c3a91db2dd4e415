// The end of a classic game. It shows once the last card has landed, and that is when a win is paid.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane {
class Animator;
class Image;
}  // namespace Orvane

namespace Orvane::Backend {
class IAssetService;
class IBlockade;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {
class IClassicModesService;
class ILevelSelectionService;
class IPlayerService;
class ISceneService;
class LevelTextDefinition;
}  // namespace Orvane::Solitaire

namespace Orvane::Solitaire::Klondike {

class ClassicPostLevelPopup final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<ClassicPostLevelPopup>& type);

  // Stays open for a player who cannot pay the fee.
  void Retry();
  void ReturnToLobby();

 private:
  void Initialize();
  Routine ShowWhenStill(bool failed);
  void Show(bool failed);
  void PayReward();

  Handle<ISceneService> sceneService;
  Handle<Backend::IAssetService> assetService;
  Handle<ILevelSelectionService> levelSelectionService;
  Handle<IClassicModesService> classicModesService;
  Handle<IPlayerService> playerService;
  Handle<Backend::IBlockade> blockade;
  Handle<LevelTextDefinition> levelText;

  Handle<SceneObject> container;
  Handle<Animator> animator;
  Handle<Text> retryButtonText;
  FormattedText rewardText;
  Handle<SceneObject> fireworksInstance;
  Handle<Image> logoImage;

  bool matchEnded = false;
};

}  // namespace Orvane::Solitaire::Klondike
