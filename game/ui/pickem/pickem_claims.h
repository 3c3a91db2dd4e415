// The claim of a pick'em board. The server draws a board when asked, and answers a repeat of the claim as the first
// time, so the board is asked for under a claim: its prizes, each through GetStreakPickemReward, are given with the
// answer, once however the game dies or the answer is lost (see reward_claims.h), also by a later start; the board
// only shows them. A game won as a prize is owed in MinigameData from the write that gave it, until the write that
// gives its board's prizes; a game that a level's streak started is claimed apart, and leaves what is owed alone.
#pragma once

#include <vector>

#include "backend/foundation/async/promise.h"
#include "backend/services/reward/reward.h"
#include "engine/core/object.h"

namespace Orvane::Backend {
class Aspects;
}

namespace Orvane::Solitaire {

class MinigameData;
class RewardClaims;

class PickemClaims final : public Object {
 public:
  static void Describe(Type<PickemClaims>& type);

  // The board's rewards in the order that picks reveal them, once its prizes are given. Rejected when the call failed:
  // the claim is then asked again, and its prizes given, by itself.
  Backend::IPromise<std::vector<Backend::Reward>> Claim(bool owed);
  // The games won and owed that no claim is under way for: those still to be played.
  int Unplayed() const;

 private:
  void Initialize();

  Handle<RewardClaims> claims;
  Handle<MinigameData> minigames;
  Handle<Backend::Aspects> aspects;
};

}  // namespace Orvane::Solitaire
