/*
 * Converts between streak lengths and milestone levels, relying on a strictly rising list.
 */
#include "game/shell/config/ui_config.h"

#include "engine/core/types/type.h"
#include "game/shell/config/ladder.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(UIConfig);
void UIConfig::Describe(Type<UIConfig>& type) {
  type.Base<Asset>().Implements<IUIConfig>().Field("streakMilestones", &UIConfig::streakMilestones);
}

int UIConfig::GetStreakLevel(int maxStreak) const {
  // Counts the milestones not above the streak: with 3, 6 and 9, a streak of 2 gives 0, 3 gives 1
  // and 7 gives 2.
  return static_cast<int>(std::ranges::upper_bound(streakMilestones, maxStreak) - streakMilestones.begin());
}

// Levels count from 1 and entries from 0. Level 0 clamps to the first milestone.
int UIConfig::GetMilestone(int streakLevel) const { return Rung(streakMilestones, streakLevel - 1); }

void UIConfig::CheckContent() const {
  RequireRungs(streakMilestones, "streakMilestones");
  RequireContent(std::ranges::adjacent_find(streakMilestones, std::greater_equal()) == streakMilestones.end(),
                 "streakMilestones", "each must be above the one before");
}

}  // namespace Orvane::Solitaire
