/*
 * Registers every feature switch, with its level limits and deck type, as an observable asset that
 * is also a remote configuration. The names are strings apart from the members, so renaming a
 * member in C++ leaves its registered name alone. Each enable switch is off until data sets it.
 */
#include "game/shell/config/game_features.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(GameFeatures);
void GameFeatures::Describe(Type<GameFeatures>& type) {
  type.Base<ObservableAsset>()
      .Implements<Backend::IRemoteConfig>()
      .Field("enableClassicModes", &GameFeatures::enableClassicModes)
      .Field("enableStreakPickem", &GameFeatures::enableStreakPickem)
      .Field("streakPickemMinLevel", &GameFeatures::streakPickemMinLevel)
      .Field("enableDailyWheel", &GameFeatures::enableDailyWheel)
      .Field("deckType", &GameFeatures::deckType)
      .Field("enableGiftRedemption", &GameFeatures::enableGiftRedemption)
      .Field("enableRewardedAds", &GameFeatures::enableRewardedAds)
      .Field("enableFriendInvites", &GameFeatures::enableFriendInvites)
      .Field("enableCatJarMinigame", &GameFeatures::enableCatJarMinigame)
      .Field("catJarMinimumLevel", &GameFeatures::catJarMinimumLevel)
      .Field("enableLuckyWheel", &GameFeatures::enableLuckyWheel);
}

}  // namespace Orvane::Solitaire
