// Where a reward comes from: the source of GiveRewardEvent and RewardGivenEvent.
#pragma once

#include "engine/core/types/enum.h"

namespace Orvane::Solitaire {

enum class RewardSource {
  Unknown,
  Level,
  Gift,
  Bonus,
  ReturningBonus,
  DailyLogin,
  BonusWheel,
  Pickem,
  Feedback,
  Tournament,
  Quest,
  SocialInvite,
  CatJar,
  Purchase,
};
ORVANE_ENUM(RewardSource, Unknown, Level, Gift, Bonus, ReturningBonus, DailyLogin, BonusWheel, Pickem, Feedback,
            Tournament, Quest, SocialInvite, CatJar, Purchase)

}  // namespace Orvane::Solitaire
