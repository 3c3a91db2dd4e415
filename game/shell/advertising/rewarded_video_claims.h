// The claim of a rewarded video watched to its end: the server pays for it from the day's allowance, and each video is
// paid once however the game dies or the answer is lost (see reward_claims.h), also by a later start. The coins reach
// the device in the player's record; the device gives nothing itself.
#pragma once

#include "backend/foundation/async/promise.h"
#include "engine/core/json.h"
#include "engine/core/object.h"

namespace Orvane::Solitaire {
class RewardClaims;
}

namespace Orvane::Solitaire::Advertising {

class RewardedVideoClaims final : public Object {
 public:
  static constexpr const char* kKind = "rewarded video";

  static void Describe(Type<RewardedVideoClaims>& type);

  // Once the server has answered: "c" holds the coins that it paid, none when the day's allowance was spent. Rejected
  // when the call failed: the claim is then asked again by itself.
  Backend::IPromise<Json> Claim();

 private:
  void Initialize();

  Handle<RewardClaims> claims;
};

}  // namespace Orvane::Solitaire::Advertising
