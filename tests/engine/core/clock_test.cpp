/*
 * Checks that game time caps a long frame before scaling it, while real time counts it whole.
 */
#include "engine/core/clock.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

TEST(ClockTest, ALongFrameCountsShortInGameTimeUnlessItFollowsARest) {
  Clock clock(0);
  clock.SetTimeScale(2);
  clock.BeginFrame(0.5);
  EXPECT_DOUBLE_EQ(clock.Time(), 2 * Clock::kLongestFrame);
  EXPECT_DOUBLE_EQ(clock.RealTime(), 0.5);
  clock.BeginFrame(0.5, true);
  // The flagged frame counts whole: 0.5 doubled adds 1.
  EXPECT_DOUBLE_EQ(clock.Time(), 2 * Clock::kLongestFrame + 1);
  EXPECT_FLOAT_EQ(clock.DeltaTime(), 1);
  EXPECT_EQ(clock.UnixMilliseconds(), 1000);
}

}  // namespace
}  // namespace Orvane
