// One level on the track. It is used again for other levels as the player goes from city to city. What a state looks
// like, and whether it can be pressed, is up to the template's actions.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/call_list.h"
#include "engine/scene/component.h"
#include "game/ui/results/level_track_config.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane {
class Animator;
}

namespace Orvane::Backend {
class IBlockade;
}

namespace Orvane::Solitaire {

class LevelFriendIndicator;

class LevelSelectButton final : public Component {
 public:
  enum class State { None, Locked, Playable, Completed };

  struct StateActions {
    static void Describe(Type<StateActions>& type);

    State state = State::None;
    CallList<> actions;
  };

  static void Describe(Type<LevelSelectButton>& type);

  // Takes away the stars, the prize and the friend of the level that it showed before.
  void Initialize(int levelNumber, const std::string& entryFee, State state);
  void SetStars(int starCount);
  void AddPrize(const LevelTrackConfig::Prize& prize);
  // Only the first friend is shown.
  void AddFriend(const std::string& socialId);
  // Does nothing while input is blocked.
  void Click();

  Event<LevelSelectButton&> clicked;

 private:
  void UpdateState(State state);

  Handle<Backend::IBlockade> blockade;
  Handle<Container> container;

  Handle<Animator> animator;
  FormattedText levelName;
  FormattedText cost;
  // Circles the button, at the distance that the template gives it.
  Handle<RectTransform> prizeContainer;
  Handle<LevelFriendIndicator> friendTemplate;
  Handle<SceneObject> friendContainer;
  std::vector<Handle<SceneObject>> stars;
  // Run before those of each new state.
  CallList<> stateTransitionActions;
  std::vector<StateActions> stateActions;

  State currentState = State::None;
  Handle<SceneObject> friendIndicator;
};
ORVANE_ENUM(LevelSelectButton::State, None, Locked, Playable, Completed)

}  // namespace Orvane::Solitaire
