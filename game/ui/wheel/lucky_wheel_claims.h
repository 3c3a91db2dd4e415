// The claim of a lucky wheel's prizes. The server draws both lists when asked, and answers a repeat of the claim as
// the first time, so the values are asked for under a claim: the first prize is given with the answer, once however
// the game dies or the answer is lost (see reward_claims.h), also by a later start; the wheel's spin only shows it.
// The second prize is kept in MinigameData in that same write, and LuckyWheelSpinRewardProvider, the reward of the
// second spin's product, gives it in the purchase's write, so that a paid spin is never lost. A wheel that a level's
// first win owes is played in that same write too.
#pragma once

#include "backend/foundation/async/promise.h"
#include "backend/services/reward/reward_provider.h"
#include "engine/core/object.h"

namespace Orvane::Backend {
class IEventService;
}

namespace Orvane::Solitaire {

class MinigameData;
class RewardClaims;
struct LuckyWheelValues;

class LuckyWheelClaims final : public Object {
 public:
  static void Describe(Type<LuckyWheelClaims>& type);

  // The values, once the first prize is given. Rejected when the call failed: the claim is then asked again, and its
  // prize given, by itself.
  Backend::IPromise<std::shared_ptr<LuckyWheelValues>> Claim();
  // The wheels that levels owe and no claim is under way for: those still to be spun.
  int Unplayed() const;

 private:
  void Initialize();

  Handle<RewardClaims> claims;
  Handle<MinigameData> minigames;
};

// Applying one gives the lucky wheel's second prize that waits, if any.
class LuckyWheelSpinRewardProvider final : public Backend::AbstractRewardProvider {
 public:
  static void Describe(Type<LuckyWheelSpinRewardProvider>& type);

  void Apply(const Backend::Reward& reward) override;

 private:
  Handle<Backend::IEventService> eventService;
  Handle<MinigameData> minigames;
};

}  // namespace Orvane::Solitaire
