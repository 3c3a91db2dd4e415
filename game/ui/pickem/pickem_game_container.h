// The pick'em board and its items. The board hands out the game's rewards in the order in which the items are picked,
// so any item may turn out to be the blocker; once it is, the picks stop, the unpicked items show what they held and,
// a moment later, the continue button comes on. Made by the popup, under its container, one board per game.
#pragma once

#include <functional>
#include <vector>

#include "backend/services/reward/reward.h"
#include "engine/core/routine_runner.h"
#include "engine/scene/call_list.h"
#include "engine/scene/component.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane {
class Animator;
class Button;
class Container;
class Random;
}  // namespace Orvane

namespace Orvane::Solitaire {

class PickemGameItem;

class PickemGameContainer final : public Component {
 public:
  static void Describe(Type<PickemGameContainer>& type);

  void Initialize(Callback<> onClose);
  // One item per reward, the blocker and those after it included, in the slots in turn.
  void AddGenericItems(const std::vector<Backend::Reward>& rewards,
                       const std::vector<Handle<PickemGameItem>>& templates);
  // Bound to the continue button: once.
  void Close();
  // False once the blocker is out.
  bool OnPickItem(PickemGameItem& item);

 private:
  void ShowRemainingPrizes();
  Routine ShowCloseButton();

  Handle<Container> container;
  Handle<Random> random;
  std::vector<Handle<SceneObject>> itemContainers;
  Handle<SceneObject> closeButton;
  float closeButtonDelay = 2.5f;

  std::vector<Handle<PickemGameItem>> remainingItems;
  std::vector<Backend::Reward> remainingRewards;
  std::size_t itemContainerIndex = 0;
  bool blockerFound = false;
  Callback<> closeHandler;
};

class PickemGameItem final : public Component {
 public:
  static void Describe(Type<PickemGameItem>& type);

  void Initialize(std::function<bool(PickemGameItem&)> onPick);
  // Bound to the pick button.
  void Select();
  void SetReward(const Backend::Reward& reward);
  void ShowUnpickedReward(const Backend::Reward& reward);
  void Show();

 private:
  Handle<Animator> animator;
  FormattedText rewardText;
  Handle<Button> pickButton;
  CallList<> onShow;
  CallList<> onPick;

  std::function<bool(PickemGameItem&)> pickAction;
};

}  // namespace Orvane::Solitaire
