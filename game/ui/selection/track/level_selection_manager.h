// Lays out the selected city's levels along its curve, with their stars, prizes and friends, and starts the level that
// is pressed. Stars and friends appear when the server has answered, and are simply missing if it never does.
#pragma once

#include <memory>
#include <vector>

#include "game/shell/config/world_config.h"
#include "game/shell/scores/score_service.h"
#include "game/shell/social/active_friends_list.h"
#include "game/ui/selection/track/level_select_button.h"

namespace Orvane {
class Random;
}

namespace Orvane::Solitaire {

class ILevelSelectionService;
class IPlayerService;
class ISocialService;
class LevelTextDefinition;
class LevelTrackRoad;

class LevelSelectionManager final : public Component {
 public:
  static void Describe(Type<LevelSelectionManager>& type);

  // `maxPlayed` lies in a city of `levelsInItsCity` levels. The end of any city also opens the first level of the next
  // world, which the lock on that world keeps out of reach until it is due.
  static LevelSelectButton::State GetButtonState(Progression maxPlayed, int levelsInItsCity, Progression level);

 protected:
  void HandleStarted() override;
  void HandleDestroyed() override;

 private:
  void OnSelectionChanged();
  void Refresh();
  void SetButtonCount(int count);
  void GetScoreForLevels(int world, int city);
  void GetFriendsForLevels(int world, int city);
  void ShowFriendsFromOtherWorlds(const ActiveFriendsList& friends);
  void ShowOneOf(const ActiveFriendsList::FriendsAtLevels& candidates, LevelFriendIndicator& indicator);
  void OnButtonClicked(LevelSelectButton& button);

  Handle<ILevelSelectionService> levelSelectionService;
  Handle<Container> container;
  Handle<IPlayerService> playerService;
  Handle<IScoreService> scoreService;
  Handle<ISocialService> socialService;
  Handle<LevelTextDefinition> levelText;
  Handle<LevelTrackConfig> levelTrackConfig;
  Handle<Random> random;

  Handle<LevelSelectButton> levelButtonTemplate;
  // The area that the curve spans.
  Handle<SceneObject> contents;
  Handle<LevelTrackRoad> road;
  FormattedText cityName;
  // Switched on for a friend who is in an earlier world, or in a later one.
  Handle<LevelFriendIndicator> pastFriendIndicator, futureFriendIndicator;

  // By the level's index in its city.
  std::vector<Handle<LevelSelectButton>> buttons;
  // The one query whose answer may still be shown.
  IScoreService::Answer<CityScoreQuery> pending;
  Backend::IPromise<ActiveFriendsList> activeFriendsList;
  int currentWorld = -1;
  int currentCity = -1;
};

}  // namespace Orvane::Solitaire
