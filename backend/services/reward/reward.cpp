/*
 * Gives a reward its short keys on the wire and registers the two reward events as types.
 */
#include "backend/services/reward/reward.h"

#include "engine/core/types/type.h"

namespace Orvane::Backend {

void Reward::Describe(Type<Reward>& type) {
  type.Field("name", &Reward::name).Key("n").Field("quantity", &Reward::quantity).Key("q");
}

ORVANE_TYPE(GiveRewardEvent);
ORVANE_TYPE(RewardGivenEvent);

}  // namespace Orvane::Backend
