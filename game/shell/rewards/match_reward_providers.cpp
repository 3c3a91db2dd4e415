/*
 * Registers the three boosters' providers, whose delivery and switch come from the templates they
 * share.
 */
#include "game/shell/rewards/match_reward_providers.h"

namespace Orvane::Solitaire {

void MatchRewardProvider<>::Describe(Type<MatchRewardProvider>& type) { type.Base<AbstractRewardProvider>(); }

ORVANE_TYPE(ExtraCardsRewardProvider);
ORVANE_TYPE(WildRewardProvider);
ORVANE_TYPE(PowerCardRewardProvider);

}  // namespace Orvane::Solitaire
