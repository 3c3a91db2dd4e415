// The root of the popup that ends a level. It waits, hidden, from the level's start. When the match ends it records a
// win, with the prize game that a first win earns owed in the same write (MinigameData), moves the selection on to the
// next level and tells its animator what to show; the level's controller answers its two buttons.
#pragma once

#include <memory>
#include <string>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/scene/call_list.h"
#include "game/match/flow/post_level_popup.h"

namespace Orvane {
class Animator;
}

namespace Orvane::Backend {
class IQuestService;
class IStorageService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class AbstractLevelTrackPrize;
class ILevelSelectionService;
class IPlayerService;
class IUIConfig;
class LevelTextDefinition;
class LevelTrackConfig;
class MinigameData;
struct MatchEndEvent;

class PostLevelPopup : public Backend::OVBehaviour, public IPostLevelPopup {
 public:
  static void Describe(Type<PostLevelPopup>& type);

  Button& TurnLeftButton() const override { return *turnLeftButton; }
  Button& TurnRightButton() const override { return *turnRightButton; }
  bool ReturnToWorldSelection() const override { return returnToWorldSelection; }
  bool HasPrize() const override { return prize != nullptr; }
  Backend::IPromise<> AwardPrize() override;
  void Close() override;

 protected:
  void HandleCreated() override;

 private:
  void PreparePrize();
  void OnMatchEnd(const MatchEndEvent& event);
  void ShowPrize();
  // True when the player's furthest level moved on.
  bool RecordCompletion();
  void SetNavigationText();
  void SetTurnRightText(std::string text);

  void OnStreakPickem();
  void CompletePickem();
  void CompleteRateUs();

  Handle<LevelTextDefinition> levelText;
  Handle<LevelTrackConfig> levelTrackConfig;
  Handle<ILevelSelectionService> levelSelectionService;
  Handle<IPlayerService> playerService;
  Handle<IUIConfig> uiConfig;
  Handle<Backend::IQuestService> questService;
  Handle<Backend::IStorageService> storage;
  Handle<MinigameData> minigames;

  Handle<Animator> stateMachine;
  Handle<Button> turnLeftButton;
  Handle<Button> turnRightButton;
  std::string endOfContentButtonFormat;
  Handle<SceneObject> levelPrizeContainer;
  // Dresses the popup for a prize.
  CallList<> onPrize;

  bool returnToWorldSelection = false;
  std::shared_ptr<AbstractLevelTrackPrize> prize;
};

// Shows one of two headings when the match ends.
class PostLevelCompletionHeader : public Backend::OVBehaviour {
 public:
  static void Describe(Type<PostLevelCompletionHeader>& type);

 protected:
  void HandleCreated() override;

 private:
  Handle<SceneObject> successText;
  Handle<SceneObject> failText;
};

}  // namespace Orvane::Solitaire
