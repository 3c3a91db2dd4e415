// The claim of the first gift on the player's list: the server takes the gift off the list and names it, and its
// reward is given once however the game dies or the answer is lost (see reward_claims.h), also by a later start.
#pragma once

#include <memory>

#include "backend/foundation/async/promise.h"
#include "engine/core/object.h"

namespace Orvane::Solitaire {

class ConsumeGift;
class RewardClaims;

class GiftClaims final : public Object {
 public:
  static void Describe(Type<GiftClaims>& type);

  // The server's answer, once its gift is given; a refusal is an answer too. Rejected when the call failed: the claim
  // is then asked again, and its gift given, by itself.
  Backend::IPromise<std::shared_ptr<ConsumeGift>> Claim();

 private:
  void Initialize();

  Handle<RewardClaims> claims;
};

}  // namespace Orvane::Solitaire
