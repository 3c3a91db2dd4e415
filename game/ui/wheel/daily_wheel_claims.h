// The claim of the daily wheel's spin. The server draws the face when it is asked for it and keeps nothing of it, so
// the prize that the wheel landed on is kept with the claim; the server's answer says whether the day's spin was
// still there to use up, and only then is the prize given. It is given once however the game dies or the answer is
// lost (see reward_claims.h), also by a later start.
#pragma once

#include "backend/foundation/async/promise.h"
#include "backend/services/reward/reward.h"
#include "engine/core/object.h"

namespace Orvane::Solitaire {

class RewardClaims;

class DailyWheelClaims final : public Object {
 public:
  static void Describe(Type<DailyWheelClaims>& type);

  // Uses the day's spin up. Holds whether the prize was given: false when the day's spin had been used up already.
  // Rejected when the call failed: the claim is then asked again, and its prize given, by itself.
  Backend::IPromise<bool> Claim(const Backend::Reward& prize);

 private:
  void Initialize();

  Handle<RewardClaims> claims;
};

}  // namespace Orvane::Solitaire
