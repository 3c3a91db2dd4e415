// Leads a level's scene from its entry to its exit. It sits on the background, whose animator plays both and calls
// back: "Enter" must call PlayIntro, "TurnLeft" LoadLobby, "TurnRight" LoadLevel and "TurnIntoPortal" LoadWorld.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/scene/call_list.h"
#include "game/match/flow/post_level_popup.h"

namespace Orvane {
class Animator;
}

namespace Orvane::Backend {
class IAssetService;
}

namespace Orvane::Solitaire {

class ILevelSelectionService;
class LoadingScreen;
class ISceneService;
class UniqueEffectsMap;
class WorldUnlockPortal;
struct MatchEndEvent;
struct PostLevelUnlockWorldEvent;

class LevelController : public Backend::OVBehaviour {
 public:
  static void Describe(Type<LevelController>& type);

  // Takes over the popup's two buttons, and has its pictures decoded as the match ends.
  void Initialize(IPostLevelPopup& popup);

  void PlayIntro();
  // The match's last animation is over, and the results may show.
  void EndAnimation();

  void LoadLobby();
  void LoadWorldSelection();
  // These two load only once for each turn of the stage.
  void LoadWorld();
  // The map instead, with the out-of-coins message, when the fee is no longer there.
  void LoadLevel();

 protected:
  void HandleCreated() override;

 private:
  void OnMatchEnd(const MatchEndEvent& event);
  void OnWorldUnlock(const PostLevelUnlockWorldEvent& event);
  void Return();
  void CompleteLevel();
  void ShowPostLevelPrize();
  void TurnLeft();
  void TurnRight();
  void TurnIntoPortal(WorldUnlockPortal& portal);
  void HideMatch();
  void UseSelectedWorldsDoors();

  Handle<ILevelSelectionService> levelSelectionService;
  Handle<ISceneService> sceneService;
  Handle<Backend::IAssetService> assetService;
  Handle<UniqueEffectsMap> uniqueEffectsMap;
  Handle<LoadingScreen> loadingDoors;
  // For a win. What it starts must end by calling EndAnimation().
  CallList<> onMatchEnd;

  Handle<Animator> animator;
  Handle<IPostLevelPopup> postLevelPopup;
  bool loading = false;
};

// Passes the event of a clip on to the LevelController above it.
class EndAnimationReceiver : public Component {
 public:
  static void Describe(Type<EndAnimationReceiver>& type);

  void EndAnimation();
};

}  // namespace Orvane::Solitaire
