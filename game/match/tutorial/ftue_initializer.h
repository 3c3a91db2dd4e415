// Leads a new player through the tutorial's fixed deal. It lets one card at a time be touched, and turns to a new page
// after set numbers of moves. Won or skipped, the lesson is marked as seen on this device and the first level follows.
#pragma once

#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/core/asset.h"
#include "game/shell/player/local_persistent_data.h"

namespace Orvane {
class Animator;
class Image;
}  // namespace Orvane

namespace Orvane::Solitaire {

class ILevelSelectionService;
class IPlayerService;
class ISceneService;
class LoadingScreen;
struct MVCCardActionEvent;

class FTUEInitializer : public Backend::OVBehaviour, public IContentCheck {
 public:
  struct FTUEPageIndex {
    static void Describe(Type<FTUEPageIndex>& type);

    Handle<SceneObject> page;
    // How many cards have been played or drawn when it appears.
    int plays = 0;
  };

  static void Describe(Type<FTUEInitializer>& type);

  void SkipTutorial();
  // Ends the lesson, once. The clip that it starts must call EndTutorial(), which loads the first level.
  void TimeWarp();
  void EndTutorial();

  // There is a page to open with.
  void CheckContent() const override;

 protected:
  void HandleCreated() override;

 private:
  void SelectLevel(int level);
  void OnMatchStart();
  void OnPlayCard(const MVCCardActionEvent& event);
  void ShowStep();

  Handle<Backend::LocalStorage<LocalPersistentData>> flags;
  Handle<ILevelSelectionService> levelSelectionService;
  Handle<LoadingScreen> loadingScreen;
  Handle<IPlayerService> playerService;
  Handle<ISceneService> sceneService;

  Handle<Animator> labAnimator;
  Handle<SceneObject> matchContainer;
  Handle<SceneObject> skipButton;
  std::vector<FTUEPageIndex> pages;
  std::vector<int> cardIDsPlayOrder;

  int playIndex = 0;
  Handle<SceneObject> currentPage;
  bool ended = false;
};

// A page of the tutorial. The image that marks what the page is about is only there for its place, and is not shown.
class FTUEPage : public Backend::OVBehaviour {
 public:
  static void Describe(Type<FTUEPage>& type);

 protected:
  void HandleEnabled() override;

 private:
  Handle<Image> overlayTarget;
};

}  // namespace Orvane::Solitaire
