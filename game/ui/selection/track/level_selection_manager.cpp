/*
 * Keeps the track in step with the selected city. At the start and on each selection change,
 * OnSelectionChanged compares world and city with those last shown and calls Refresh if either
 * differs. Refresh reuses the buttons, sets each one up and places it on the city's curve, then
 * asks for scores and friends, whose answers fill in the same buttons later. Since buttons are
 * shared between cities, an answer has to be checked against what is on show before it is used. A
 * press is turned back into a level index by the button's position in `buttons`.
 */
#include "game/ui/selection/track/level_selection_manager.h"

#include <algorithm>

#include "engine/core/container.h"
#include "engine/core/random.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/rect_transform.h"
#include "game/shell/config/level_text_definition.h"
#include "game/shell/player/player_service.h"
#include "game/shell/scenes/level_selection_service.h"
#include "game/shell/social/social_service.h"
#include "game/ui/selection/track/level_friend_indicator.h"
#include "game/ui/selection/track/level_track_road.h"
#include "game/ui/selection/track/spline.h"

namespace Orvane::Solitaire {

namespace {

// The only level of a city stands at the curve's start.
float ShareOfTrack(int levelIndex, int levelCount) {
  // Spreads the levels evenly from 0 to 1: index 2 of 5 levels gives 2 / 4 = 0.5. The floor of 1
  // on the divisor avoids 0 / 0 for a single level.
  return static_cast<float>(levelIndex) / static_cast<float>(std::max(levelCount - 1, 1));
}

}  // namespace

ORVANE_TYPE(LevelSelectionManager);
void LevelSelectionManager::Describe(Type<LevelSelectionManager>& type) {
  type.Base<Component>()
      .Inject(&LevelSelectionManager::levelSelectionService)
      .Inject(&LevelSelectionManager::container)
      .Inject(&LevelSelectionManager::playerService)
      .Inject(&LevelSelectionManager::scoreService)
      .Inject(&LevelSelectionManager::socialService)
      .Inject(&LevelSelectionManager::levelText)
      .Inject(&LevelSelectionManager::levelTrackConfig)
      .Inject(&LevelSelectionManager::random)
      .Field("levelButtonTemplate", &LevelSelectionManager::levelButtonTemplate)
      .Field("contents", &LevelSelectionManager::contents)
      .Field("road", &LevelSelectionManager::road)
      .Field("cityName", &LevelSelectionManager::cityName)
      .Field("pastFriendIndicator", &LevelSelectionManager::pastFriendIndicator)
      .Field("futureFriendIndicator", &LevelSelectionManager::futureFriendIndicator);
}

// Everything up to `maxPlayed` is completed, and what follows it is playable. With `maxPlayed` {0,
// 1, 4} in a city of 8 levels, only {0, 1, 5} is playable; in a city of 5 levels that index
// doesn't exist, so {0, 2, 0} and {1, 0, 0} are.
LevelSelectButton::State LevelSelectionManager::GetButtonState(Progression maxPlayed, int levelsInItsCity,
                                                               Progression level) {
  using enum LevelSelectButton::State;
  if (level <= maxPlayed) return Completed;
  const auto [world, city, index] = maxPlayed;
  if (index + 1 != levelsInItsCity) return level == Progression{world, city, index + 1} ? Playable : Locked;
  return level == Progression{world, city + 1, 0} || level == Progression{world + 1, 0, 0} ? Playable : Locked;
}

void LevelSelectionManager::HandleStarted() {
  // The friends list must be requested before OnSelectionChanged below, because the first Refresh
  // already attaches to it.
  activeFriendsList = socialService->GetActiveFriendsList();
  activeFriendsList.Then(this, &LevelSelectionManager::ShowFriendsFromOtherWorlds);
  levelSelectionService->selectionChanged += {this, &LevelSelectionManager::OnSelectionChanged};
  // The event reports only later changes, so the first layout is asked for here. `currentWorld`
  // and `currentCity` start at -1, which no real selection matches.
  OnSelectionChanged();
}

void LevelSelectionManager::HandleDestroyed() {
  // The service is injected and may outlive this component, so the handler must not stay
  // registered.
  levelSelectionService->selectionChanged -= {this, &LevelSelectionManager::OnSelectionChanged};
}

void LevelSelectionManager::OnSelectionChanged() {
  const int world = levelSelectionService->SelectedWorld();
  const int city = levelSelectionService->SelectedCity();
  // A change that leaves both the world and the city as they were costs no new layout.
  if (world != currentWorld || city != currentCity) Refresh();
  currentWorld = world;
  currentCity = city;
}

void LevelSelectionManager::Refresh() {
  const int world = levelSelectionService->SelectedWorld();
  const WorldConfig& config = *levelSelectionService->GetWorld(world);
  // Brings the selection into the world's range: with 5 cities, 7 becomes 4 and -1 becomes 0. The
  // world needs at least one city, as `at` below throws otherwise.
  const int city = std::max(0, std::min<int>(levelSelectionService->SelectedCity(), std::ssize(config.cities) - 1));
  const int count = std::ssize(config.cities.at(city).levels);
  cityName.Set(config.cities[city].name);
  SetButtonCount(count);

  const Progression maxPlayed = playerService->GetPlayerData().MaxPlayed();
  // Counts the levels of the city where the player's progress ends, which need not be the city on
  // show. GetButtonState needs it to tell whether that city is finished.
  const int levelsInItsCity =
      std::ssize(levelSelectionService->GetWorld(maxPlayed.world)->cities.at(maxPlayed.city).levels);
  // The seed comes from the world's asset name and the city is passed to Generate, so the layout
  // is tied to the place and not to `random`.
  const Spline spline = SplineGenerator(SplineGenerator::SeedOf(config.AssetName()), levelTrackConfig->curveSegments,
                                        FloatUtility::QuadraticEase)
                            .Generate(city);
  for (int i = 0; i < count; ++i) {
    LevelSelectButton& button = *buttons[i];
    const int number = levelSelectionService->GetLevelNumber(world, city, i);
    const int fee = levelSelectionService->GetEntryFee(world, city, i);
    button.Initialize(number, levelText->GetEnterLevelText(number, fee),
                      GetButtonState(maxPlayed, levelsInItsCity, {world, city, i}));
    // Follows Initialize, which empties the prize container and sets the state that the prize icon
    // reads.
    if (const auto* prize = levelTrackConfig->GetPrizeAtLevel(number)) button.AddPrize(*prize);

    const Vec2 place = spline.Sample(ShareOfTrack(i, count));
    RectTransform& rect = RectTransform::Of(button.Owner());
    // Both anchors at one point, with no offset, put the button on the curve as a share of its
    // parent's area, whatever the size of that area.
    rect.SetAnchors(place, place);
    rect.SetAnchoredPosition(Vec2(0));
  }
  // The number for index -1 serves as the base just before the city's first level. If that is 20
  // and the highest level won is 23, the result is 3, the index of level 24.
  const int nextLevelIndex =
      levelSelectionService->GetLevelNumber(maxPlayed) - levelSelectionService->GetLevelNumber(world, city, -1);
  // The share isn't clamped here: it is negative when progress ends well before this city, and
  // above 1 when it has passed the city's last level.
  road->Follow(spline, ShareOfTrack(nextLevelIndex, count));

  // Both come after the loop: Initialize would wipe stars and friends that arrived earlier, and a
  // friend's marker depends on the button's anchors.
  GetScoreForLevels(world, city);
  GetFriendsForLevels(world, city);
}

void LevelSelectionManager::SetButtonCount(int count) {
  // Destroys the last button before the loop's step removes its handle, so the indices of those
  // that stay don't shift.
  for (; std::ssize(buttons) > count; buttons.pop_back()) buttons.back()->Owner().Destroy();
  while (std::ssize(buttons) < count) {
    LevelSelectButton& button = Instantiate(*container, *levelButtonTemplate, contents);
    // Subscribed once, when the button is made. Doing this in Refresh would make a reused button
    // report each press several times.
    button.clicked += {this, &LevelSelectionManager::OnButtonClicked};
    buttons.emplace_back(&button);
  }
}

void LevelSelectionManager::GetScoreForLevels(int world, int city) {
  pending = scoreService->GetScoresForCity(world, city);
  // The callback holds the query weakly, so that the query doesn't keep itself alive through its
  // own callback.
  const auto showStars = [this, asked = std::weak_ptr(pending)](const CityScoreQuery& scores) {
    // A newer request has replaced `pending` by then if the city changed, so late stars don't land
    // on another city's buttons.
    if (asked.lock() != pending) return;
    // A level without a score gets the stars of a default LevelScore.
    for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->SetStars(scores.Get(i).value_or(LevelScore{}).stars);
  };
  pending->WithValue({this, showStars});
}

void LevelSelectionManager::GetFriendsForLevels(int world, int city) {
  activeFriendsList.Then(this, [this, world, city](const ActiveFriendsList& friends) {
    if (city != levelSelectionService->SelectedCity()) return;
    for (int i = 0; i < std::ssize(buttons); ++i) {
      const auto socialId = friends.GetFriendAtLevel(levelSelectionService->GetLevelNumber(world, city, i));
      if (socialId) buttons[i]->AddFriend(*socialId);
    }
  });
}

void LevelSelectionManager::ShowFriendsFromOtherWorlds(const ActiveFriendsList& friends) {
  const int worldLevelOffset = levelSelectionService->FirstLevelOfWorld(levelSelectionService->SelectedWorld());
  const int lastLevel = worldLevelOffset + levelSelectionService->GetSelectedWorld()->totalLevelCount;
  ShowOneOf(friends.GetFriendsBelowLevel(worldLevelOffset), *pastFriendIndicator);
  ShowOneOf(friends.GetFriendsAboveLevel(lastLevel), *futureFriendIndicator);
}

void LevelSelectionManager::ShowOneOf(const ActiveFriendsList::FriendsAtLevels& candidates,
                                      LevelFriendIndicator& indicator) {
  // Without candidates the indicator stays as the scene has it, and the random index below always
  // has a range to draw from.
  if (candidates.empty()) return;
  indicator.Owner().SetActive(true);
  indicator.Set(candidates[random->Next(std::ssize(candidates))].second);
}

void LevelSelectionManager::OnButtonClicked(LevelSelectButton& button) {
  // Compares addresses, not contents. The position found is the level's index in the city, because
  // Refresh fills `buttons` in that order.
  const auto found = std::ranges::find(buttons, &button, &Handle<LevelSelectButton>::Get);
  levelSelectionService->SelectLevel(static_cast<int>(found - buttons.begin()));
  levelSelectionService->LoadSelectedLevel();
}

}  // namespace Orvane::Solitaire
