/*
 * Feeds `LoadingProgress` a count of running operations at each step, and checks its eased value
 * and its total.
 */
#include "game/shell/loading/loading_progress.h"

#include <gtest/gtest.h>

namespace Orvane::Solitaire {
namespace {

TEST(LoadingProgress, WaitsForWorkThenEasesTowardsWhatHasFinished) {
  LoadingProgress progress;
  progress.Step(0);
  EXPECT_EQ(progress.Value(), 0);
  EXPECT_EQ(progress.Total(), 1);

  // From the second frame on, the value plus one is the square root of (last value + 1) *
  // (finished + 1): with 2 of 3 running, sqrt(1.1892 * 2) = 1.5422.
  const std::pair<int, double> frames[]{{3, 0.4142}, {3, 0.1892}, {2, 0.5422}, {0, 1.4837}, {0, 2.1520}, {0, 2.5508}};
  for (const auto& [running, value] : frames) {
    progress.Step(running);
    EXPECT_NEAR(progress.Value(), value, 0.001);
    EXPECT_EQ(progress.Total(), 3);
  }
}

TEST(LoadingProgress, TheTotalGrowsWithNewOperations) {
  LoadingProgress progress;
  // From 2 to 4 running, the two new ones join the total, 5 + 2 = 7; 9 running exceed that total,
  // so it becomes 9 and not 12.
  for (const auto& [running, total] : {std::pair{5, 5}, {2, 5}, {4, 7}, {9, 9}}) {
    progress.Step(running);
    EXPECT_EQ(progress.Total(), total);
  }
}

}  // namespace
}  // namespace Orvane::Solitaire
