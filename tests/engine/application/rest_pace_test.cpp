#include "engine/application/rest_pace.h"

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using Wait = RestPace::Wait;

class RestPaceTest : public testing::Test {
 protected:
  void Frame(bool drew, bool event = false) {
    pace.BeginFrame();
    if (event) pace.EventArrived();
    pace.EndFrame(drew, false);
  }
  // Quiet frames until the loop would rest, and the number of them.
  int FramesUntilRest() {
    for (int frames = 1; frames <= 2 * RestPace::kFramesBeforeRest; ++frames) {
      Frame(false);
      if (pace.NextWait() != Wait::None) return frames;
    }
    return -1;
  }
  // Rests until the loop rests deeply, with the time of each passing.
  void RestDeeply() {
    while (pace.NextWait() == Wait::Short) {
      pace.Rested();
      Frame(false);
    }
  }

  RestPace pace;
};

TEST_F(RestPaceTest, RestsOnlyAfterFramesWithoutChangeOrEvent) {
  for (int i = 0; i < 10; ++i) Frame(true);
  EXPECT_EQ(FramesUntilRest(), RestPace::kFramesBeforeRest);
  pace.Rested();
  Frame(false, true);
  EXPECT_EQ(pace.NextWait(), Wait::None) << "an event wakes the loop";
  EXPECT_EQ(FramesUntilRest(), RestPace::kFramesBeforeRest);
}

TEST_F(RestPaceTest, ARestDeepensToOnceASecond) {
  EXPECT_EQ(FramesUntilRest(), RestPace::kFramesBeforeRest);
  EXPECT_EQ(pace.NextWait(), Wait::Short);
  RestDeeply();
  EXPECT_EQ(pace.NextWait(), Wait::UntilNextSecond);
}

// A countdown's next second shows in the frame after a rest, or in the frames before one; either way the loop rests
// again after the frame that follows it, unless that frame changes as well.
TEST_F(RestPaceTest, ALoneChangeLeavesTheLoopAboutToRest) {
  EXPECT_EQ(FramesUntilRest(), RestPace::kFramesBeforeRest);
  RestDeeply();
  pace.Rested();
  Frame(true);
  EXPECT_EQ(FramesUntilRest(), RestPace::kFramesToSeeMotion);
  EXPECT_EQ(pace.NextWait(), Wait::UntilNextSecond) << "a second's change keeps the rest deep";

  Frame(true, true);
  // Past the frames that a motion may pause for, before the loop rests.
  static_assert(RestPace::kQuietBeforeALoneChange + 2 < RestPace::kFramesBeforeRest - RestPace::kFramesToSeeMotion);
  for (int i = 0; i < RestPace::kQuietBeforeALoneChange + 2; ++i) Frame(false);
  Frame(true);
  EXPECT_EQ(FramesUntilRest(), RestPace::kFramesToSeeMotion) << "where frames are slow, the next second comes first";
  EXPECT_EQ(pace.NextWait(), Wait::Short);
}

TEST_F(RestPaceTest, AChangeThatGoesOnWakesTheLoopFully) {
  EXPECT_EQ(FramesUntilRest(), RestPace::kFramesBeforeRest);
  RestDeeply();
  pace.Rested();
  Frame(true);
  Frame(true);
  EXPECT_EQ(FramesUntilRest(), RestPace::kFramesBeforeRest);
  EXPECT_EQ(pace.NextWait(), Wait::Short) << "a motion wakes the loop from its deep rest";

  Frame(true, true);
  Frame(false);
  Frame(true);
  EXPECT_EQ(FramesUntilRest(), RestPace::kFramesBeforeRest) << "a change soon after another is a motion";
}

TEST_F(RestPaceTest, LoadingKeepsTheLoopAwake) {
  for (int i = 0; i < 2 * RestPace::kFramesBeforeRest; ++i) {
    pace.BeginFrame();
    pace.EndFrame(false, true);
  }
  EXPECT_EQ(pace.NextWait(), Wait::None);
}

}  // namespace
}  // namespace Orvane
