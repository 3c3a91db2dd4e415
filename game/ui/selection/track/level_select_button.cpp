/*
 * Shows one level of the track and reports presses on it through `clicked`. Initialize wipes what
 * the previous level left and sets the new state; stars, prize and friend are then added by
 * separate calls, so these must come after it. A state's look is data: UpdateState runs the shared
 * transition actions and then those listed for the state.
 */
#include "game/ui/selection/track/level_select_button.h"

#include <algorithm>

#include "backend/foundation/utility/blockade.h"
#include "engine/animation/animator.h"
#include "engine/core/container.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/rect_transform.h"
#include "game/model/blockade_type.h"
#include "game/ui/selection/track/level_friend_indicator.h"

namespace Orvane::Solitaire {

void LevelSelectButton::StateActions::Describe(Type<StateActions>& type) {
  type.Field("state", &StateActions::state).Field("actions", &StateActions::actions);
}

ORVANE_TYPE(LevelSelectButton);
void LevelSelectButton::Describe(Type<LevelSelectButton>& type) {
  type.Base<Component>()
      .Inject(&LevelSelectButton::blockade)
      .Inject(&LevelSelectButton::container)
      .Field("animator", &LevelSelectButton::animator)
      .Field("levelName", &LevelSelectButton::levelName)
      .Field("cost", &LevelSelectButton::cost)
      .Field("prizeContainer", &LevelSelectButton::prizeContainer)
      .Field("friendTemplate", &LevelSelectButton::friendTemplate)
      .Field("friendContainer", &LevelSelectButton::friendContainer)
      .Field("stars", &LevelSelectButton::stars)
      .Field("stateTransitionActions", &LevelSelectButton::stateTransitionActions)
      .Field("stateActions", &LevelSelectButton::stateActions)
      .Method("Click", &LevelSelectButton::Click);
}

void LevelSelectButton::Initialize(int levelNumber, const std::string& entryFee, State state) {
  Owner().SetName("Level" + std::to_string(levelNumber));
  levelName.Set(levelNumber);
  cost.Set(entryFee);
  SetStars(0);
  prizeContainer->Owner().SetActive(false);
  prizeContainer->Owner().DestroyChildren();
  // Clearing the handle along with the marker is what lets AddFriend accept a friend for the new
  // level.
  if (const auto marker = std::exchange(friendIndicator, {})) marker->Destroy();
  UpdateState(state);
}

void LevelSelectButton::UpdateState(State state) {
  // Actions run only on a real change, so a button reused for a level in the same state keeps its
  // look. A fresh button is in None, and initializing it to None runs nothing.
  if (state == currentState) return;
  stateTransitionActions();
  currentState = state;
  // The first entry for the state counts. A state with no entry gets only the transition actions.
  const auto entry = std::ranges::find(stateActions, state, &StateActions::state);
  if (entry != stateActions.end()) entry->actions();
}

void LevelSelectButton::SetStars(int starCount) {
  // Lights the stars from the first on: a count of 2 out of three shows two, 0 shows none, and a
  // count above the size shows them all.
  for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetActive(i < starCount);
}

void LevelSelectButton::AddPrize(const LevelTrackConfig::Prize& prize) {
  prizeContainer->Owner().SetActive(true);
  // The current distance from the anchor serves as the radius, and the new position keeps it, so
  // the container can be placed again for each level. At distance 50, an angle of 90 degrees gives
  // (0, 50).
  const float radius = glm::length(prizeContainer->AnchoredPosition());
  const float angle = glm::radians(prize.buttonGiftPosition);
  prizeContainer->SetAnchoredPosition(radius * Vec2(std::cos(angle), std::sin(angle)));

  const SceneObject& icon = Instantiate(*prize.iconTemplate, prizeContainer->Owner());
  if (const auto iconAnimator = icon.GetComponent<Animator>()) {
    // Uses the state that Initialize set, so the prize has to be added after it.
    iconAnimator->SetBool("Completed", currentState == State::Completed);
  }
}

void LevelSelectButton::AddFriend(const std::string& socialId) {
  if (friendIndicator) return;
  LevelFriendIndicator& marker = Instantiate(*container, *friendTemplate, friendContainer);
  friendIndicator = &marker.Owner();
  // The anchor tells where the button stands on the track, so it must be placed before a friend is
  // added. Above the middle the marker is turned over; at exactly 0.5 it is not.
  const bool isInUpperHalf = RectTransform::Of(Owner()).AnchorMin().y > 0.5f;
  marker.Set(socialId, isInUpperHalf ? 180 : 0);
}

void LevelSelectButton::Click() {
  if (blockade->IsBlocked(BlockadeType::Input)) return;
  clicked(*this);
  animator->SetTrigger("Click");
}

}  // namespace Orvane::Solitaire
