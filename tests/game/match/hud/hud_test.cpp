/*
 * Checks the fill of the streak meter as a pure calculation, and the toaster's queue of messages
 * by raising events and letting time pass.
 */
#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "game/match/hud/message_toaster.h"
#include "game/match/hud/streak_view.h"
#include "game/model/events/level_flow_events.h"
#include "game/shell/config/ui_config.h"
#include "tests/game/widgets/widget_test.h"

namespace Orvane::Solitaire {
namespace {

TEST(StreakView, FillsInEvenStepsFromTargetToTarget) {
  UIConfig config;
  config.streakMilestones = {5, 7};
  std::vector<StreakView::Target> targets(2);
  targets[0].fillLevel = 0.5f;
  targets[1].fillLevel = 0.9f;

  // Milestones 5 and 7 belong to fills 0.5 and 0.9, with straight lines between. Streak 3 gives
  // 3/5 of 0.5, or 0.3; streak 6 lies halfway from 0.5 to 0.9, at 0.7; beyond 7 the fill stays at
  // 0.9.
  for (const auto& [streak, fill] : {std::pair{0, 0.f}, {3, 0.3f}, {5, 0.5f}, {6, 0.7f}, {7, 0.9f}, {12, 0.9f}}) {
    EXPECT_FLOAT_EQ(StreakView::GetInterpolatedValue(streak, targets, config), fill) << "streak " << streak;
  }
  EXPECT_EQ(StreakView::GetInterpolatedValue(3, {}, config), 0);
}

using ToasterTest = WidgetTest;

TEST_F(ToasterTest, ALaterMessageWaitsItsTurnAndTheSameOneAgainStartsTheTimeAgain) {
  const auto& text = Add<Text>("Toast");
  const auto& animator = Add<Animator>("Toast", R"({"controller": {"triggers": ["Show", "Hide"],
      "states": {"Hide": {}, "Show": {}}}})");
  Add<MessageToaster>("Toast", R"({"timeToHold": 3, "timeBetween": 0.5, "text": "Toast", "animator": "Toast"})");

  Get<Backend::IEventService>().Raise(InGameMessageEvent("First"));
  Run(1);
  // Repeated after one second, the message holds until 4 seconds instead of 3, which the reading
  // at 3.9 proves. It is not queued as well: after the pause of 0.5 the next text is "Second".
  Get<Backend::IEventService>().Raise(InGameMessageEvent("First"));
  Get<Backend::IEventService>().Raise(InGameMessageEvent("Second"));
  Run(2.9);
  EXPECT_EQ(text.GetText(), "First");
  EXPECT_EQ(animator.StateName(), "Show");
  Run(0.2);
  EXPECT_EQ(animator.StateName(), "Hide");
  Run(0.5);
  EXPECT_EQ(text.GetText(), "Second");
  EXPECT_EQ(animator.StateName(), "Show");
  Run(3.1);
  EXPECT_EQ(animator.StateName(), "Hide");
}

}  // namespace
}  // namespace Orvane::Solitaire
