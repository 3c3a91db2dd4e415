// The claim of a game of prize cards. The server deals three hands when asked, and answers a repeat of the claim as
// the first time, so the hands are asked for under a claim, and kept in MinigameData with it (see reward_claims.h):
// a deal whose answer was lost, or whose card the game died before claiming, waits there, and OwedPrizeCards offers it
// over the lobby. The chosen card's hand is given in the write that forgets the deal.
#pragma once

#include <vector>

#include "backend/foundation/async/promise.h"
#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/foundation/utility/blockade.h"
#include "backend/services/reward/reward.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace Orvane {
class Container;
}

namespace Orvane::Solitaire {

class LevelTrackGiftPrize;
class MinigameData;
class RewardClaims;

class PrizeCardsClaims final : public Object {
 public:
  static void Describe(Type<PrizeCardsClaims>& type);

  // The hands, once kept. Rejected when the call failed: the claim is then asked again, and its hands kept, by itself.
  Backend::IPromise<std::vector<std::vector<Backend::Reward>>> Claim();

 private:
  void Initialize();

  Handle<RewardClaims> claims;
  Handle<MinigameData> minigames;
};

// In the lobby: offers a deal of prize cards that waits, as the level track's gift prize does after a level, and
// holds the placements back until the game has closed.
class OwedPrizeCards final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<OwedPrizeCards>& type);

 protected:
  void HandleStarted() override;
  void HandleDestroyed() override;

 private:
  void Offer();
  Routine AwardWhenListening();

  Handle<Container> diContainer;
  Handle<MinigameData> minigames;
  Handle<Backend::IBlockade> blockade;
  std::shared_ptr<LevelTrackGiftPrize> prize;

  Backend::BlockadeToken token;
  bool offering = false;
};

}  // namespace Orvane::Solitaire
