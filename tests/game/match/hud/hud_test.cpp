#include <gtest/gtest.h>

#include "game/match/hud/streak_view.h"
#include "game/shell/config/ui_config.h"

namespace Orvane::Solitaire {
namespace {

TEST(StreakView, FillsInEvenStepsFromTargetToTarget) {
  UIConfig config;
  config.streakMilestones = {5, 7};
  std::vector<StreakView::Target> targets(2);
  targets[0].fillLevel = 0.5f;
  targets[1].fillLevel = 0.9f;

  for (const auto& [streak, fill] : {std::pair{0, 0.f}, {3, 0.3f}, {5, 0.5f}, {6, 0.7f}, {7, 0.9f}, {12, 0.9f}}) {
    EXPECT_FLOAT_EQ(StreakView::GetInterpolatedValue(streak, targets, config), fill) << "streak " << streak;
  }
  EXPECT_EQ(StreakView::GetInterpolatedValue(3, {}, config), 0);
}

}  // namespace
}  // namespace Orvane::Solitaire
