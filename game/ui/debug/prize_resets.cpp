/*
 * Each component here exposes one method that sends a single call to the server through the
 * injected factory. Nothing is changed locally.
 */
#include "game/ui/debug/prize_resets.h"

#include "game/ui/wheel/wheel_calls.h"

namespace Orvane::Solitaire::DebugTools {

ORVANE_TYPE(ResetDailyWheel);
void ResetDailyWheel::Describe(Type<ResetDailyWheel>& type) {
  type.Base<OVBehaviour>().Inject(&ResetDailyWheel::callFactory).Method("Reset", &ResetDailyWheel::Reset);
}

// No callback is passed to Execute, so the reply is dropped, and each press sends a new call.
void ResetDailyWheel::Reset() { callFactory->Create<DailyBonusWheelReset>()->Execute(); }

ORVANE_TYPE(RetentionResetStreak);
void RetentionResetStreak::Describe(Type<RetentionResetStreak>& type) {
  type.Base<Component>()
      .Inject(&RetentionResetStreak::callFactory)
      .Method("ResetStreak", &RetentionResetStreak::ResetStreak);
}

void RetentionResetStreak::ResetStreak() { callFactory->Create<RetentionResetStreakCall>()->Execute(); }

ORVANE_TYPE(RetentionSetYesterday);
void RetentionSetYesterday::Describe(Type<RetentionSetYesterday>& type) {
  type.Base<Component>()
      .Inject(&RetentionSetYesterday::callFactory)
      .Method("SetYesterday", &RetentionSetYesterday::SetYesterday);
}

// Like ResetStreak, sends no arguments: the call's URL alone says what the server is to do.
void RetentionSetYesterday::SetYesterday() { callFactory->Create<RetentionSetYesterdayCall>()->Execute(); }

}  // namespace Orvane::Solitaire::DebugTools
