// In the lobby: offers the prize games that wait, one after another, as the level track's prizes do after a level. A
// deal of prize cards whose card was not claimed comes first; then a lucky wheel and a game of prize cards that a
// level's first win earned and that the game ended before awarding. Each is offered once a visit, and the lobby's
// placements are held back until the last has closed. A lucky wheel is not offered while the wheel is switched off: it
// stays owed, and comes once the switch is on again, also during the visit.
#pragma once

#include <memory>
#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/foundation/utility/blockade.h"
#include "backend/services/reward/reward.h"
#include "engine/core/routine.h"

namespace Orvane {
class Container;
}

namespace Orvane::Solitaire {

class GameFeatures;
class LevelTrackGiftPrize;
class LevelTrackPopupPrize;
class LevelTrackWheelPrize;
class LuckyWheelClaims;
class MinigameData;
class PrizeCardsClaims;

class OwedPrizeGames final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<OwedPrizeGames>& type);

 protected:
  void HandleStarted() override;
  void HandleDestroyed() override;

 private:
  void Offer();
  // Null when nothing more waits.
  std::shared_ptr<LevelTrackPopupPrize> Next();
  Routine AwardWhenListening(std::shared_ptr<LevelTrackPopupPrize> prize);
  void Release();

  Handle<Container> diContainer;
  Handle<MinigameData> minigames;
  Handle<GameFeatures> features;
  Handle<LuckyWheelClaims> wheelClaims;
  Handle<PrizeCardsClaims> prizeCardsClaims;
  Handle<Backend::IBlockade> blockade;
  // Plays the deals that wait.
  std::shared_ptr<LevelTrackGiftPrize> deal;
  std::shared_ptr<LevelTrackGiftPrize> prizeCards;
  std::shared_ptr<LevelTrackWheelPrize> luckyWheel;

  Backend::BlockadeToken token;
  bool offering = false;
  bool wheelOffered = false;
  bool prizeCardsOffered = false;
  // Of the last deal offered, which a game closed without a claim leaves first in line.
  std::vector<std::vector<Backend::Reward>> dealOffered;
};

}  // namespace Orvane::Solitaire
