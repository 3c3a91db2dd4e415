// The claim of a game of prize cards. The server deals three hands when asked, and answers a repeat of the claim as
// the first time, so the hands are asked for under a claim, and kept in MinigameData with it (see reward_claims.h):
// a deal whose answer was lost, or whose card the game died before claiming, waits there, and OwedPrizeGames offers it
// over the lobby. The chosen card's hand is given in the write that forgets the deal.
#pragma once

#include <vector>

#include "backend/foundation/async/promise.h"
#include "backend/services/reward/reward.h"
#include "engine/core/object.h"

namespace Orvane::Solitaire {

class MinigameData;
class RewardClaims;

class PrizeCardsClaims final : public Object {
 public:
  static void Describe(Type<PrizeCardsClaims>& type);

  // The hands, once kept. Rejected when the call failed: the claim is then asked again, and its hands kept, by itself.
  Backend::IPromise<std::vector<std::vector<Backend::Reward>>> Claim();
  // The games that levels owe and no claim is under way for: those still to be dealt.
  int Unplayed() const;

 private:
  void Initialize();

  Handle<RewardClaims> claims;
  Handle<MinigameData> minigames;
};

}  // namespace Orvane::Solitaire
