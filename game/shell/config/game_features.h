// The feature switches. Remote configuration may rewrite them at every change of scene, so whoever keeps one reads it
// again when notified.
#pragma once

#include "backend/foundation/service/remote_config.h"
#include "game/model/decks/deck_type.h"

namespace Orvane::Solitaire {

class GameFeatures final : public Backend::ObservableAsset<GameFeatures>, public Backend::IRemoteConfig {
 public:
  static void Describe(Type<GameFeatures>& type);

  bool enableClassicModes = false;
  bool enableStreakPickem = false;
  int streakPickemMinLevel = 0;
  bool enableDailyWheel = false;
  DeckTypeEnum deckType = DeckTypeEnum::Shuffled;
  bool enableGiftRedemption = false;
  bool enableRewardedAds = false;
  bool enableFriendInvites = false;
  bool enableCatJarMinigame = false;
  int catJarMinimumLevel = 0;
  bool enableLuckyWheel = false;
};

}  // namespace Orvane::Solitaire
