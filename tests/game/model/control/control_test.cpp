/*
 * Checks how the steps of a move pass through the action queue and when the player's input is
 * held. Steps arrive as events and run at once unless a blockade token stands for a running
 * animation, in which case they wait for its release. The tests use that pause to give up, leave
 * or touch again in the middle of a move. Each path has to end with the input free, and a match
 * must report its end only once.
 */
#include "backend/foundation/async/main_thread_dispatcher.h"
#include "backend/foundation/utility/blockade.h"
#include "engine/core/routine_runner.h"
#include "game/model/blockade_type.h"
#include "game/model/control/match_action_queue.h"
#include "tests/game/model/level_fixture.h"
#include "tests/support/expected_log.h"

namespace Orvane::Solitaire {
namespace {

class ControlTest : public LevelTest {
 protected:
  void Queue(Callback<> step) { events.Raise(MatchAction(std::move(step))); }
  // The queue waits behind it until the token is released.
  Backend::BlockadeToken StartAnimation() {
    // The step writes to this local variable, so it has to run before the function returns. That
    // holds only while the queue is idle, so a second hold must not be started this way behind a
    // first.
    Backend::BlockadeToken token;
    Queue([&] { token = blockade.Block(this, BlockadeType::MatchAction); });
    return token;
  }
  bool InputBlocked() const { return blockade.IsBlocked(BlockadeType::Input); }

  Backend::IBlockade& blockade = *game.Resolve<Backend::IBlockade>();
};

TEST_F(ControlTest, StepsRunInOrderBehindAnimationsAndSurviveAFailure) {
  Deal({5}, {4});
  std::string order;
  const auto animation = StartAnimation();
  // The nested step joins the end of the queue, behind the failing step and b, so the release
  // gives a, b, c. By then the queue is idle again and d runs at once.
  Queue([&] {
    Queue([&] { order += 'c'; });
    order += 'a';
  });
  Queue([] { throw std::runtime_error("broken step"); });
  Queue([&] { order += 'b'; });
  EXPECT_EQ(order, "");

  const Testing::ExpectedLog failure("broken step");
  animation.Unblock();
  Queue([&] { order += 'd'; });
  EXPECT_EQ(order, "abcd");
}

TEST_F(ControlTest, ADestroyedQueueDropsItsStepsAndTakesNoMore) {
  const auto queue = game.Create<MatchActionQueue>();
  queue->Initialize();
  const auto animation = StartAnimation();
  Queue([] { ADD_FAILURE() << "queued before"; });
  queue->Destroy();
  animation.Unblock();
  Queue([] { ADD_FAILURE() << "raised after"; });
}

// Tearing a scene down stops its routines, and one that held the queue lets go of it on the way out.
TEST_F(ControlTest, AQueueWhoseOwnerIsGoingRunsNothingMoreWhenAHoldIsLetGo) {
  bool tearingDown = false;
  const auto queue = game.Create<MatchActionQueue>();
  queue->Initialize([&] { return !tearingDown; });
  const auto animation = StartAnimation();
  Queue([] { ADD_FAILURE() << "queued before"; });
  // Set before the release, so that the queue finds its owner going at the moment it would
  // otherwise run the waiting step.
  tearingDown = true;
  animation.Unblock();
  Queue([] { ADD_FAILURE() << "raised after"; });
  EXPECT_FALSE(queue->IsProcessing());
}

TEST_F(ControlTest, TouchesWaitForTheEndOfTheMoveEvenAWrongOne) {
  Deal({5, 9}, {4});
  Record<MVCCardActionEvent, ViewEndOfPlayEvent>();
  const auto animation = StartAnimation();
  Touch(1);
  // The 5 would fit on the 4, but the wrong touch on the 9 still holds the input, so this touch is
  // dropped and leaves no event.
  Touch(0);
  animation.Unblock();
  EXPECT_THAT(heard, ElementsAre("Shake", "ViewEndOfPlayEvent"));
  EXPECT_FALSE(InputBlocked());
}

TEST_F(ControlTest, AWinStopsTheClockAndReportsItsFigures) {
  Deal({5, 6}, {4, 9, 9, 9});
  Touch(0);
  // Recording starts after the first move, so only the winning one is heard. The two cards played
  // make the streak of 2, three of the four stock cards are left, and the listener below supplies
  // the 13 seconds in time for the final report.
  Record<PauseTimedLevelEvent, ViewEndOfPlayEvent, LevelCompletedEvent, LevelFailedEvent, MatchEndEvent>();
  events.AddListener<LevelCompletedEvent>(this, [&] { events.Raise(TimedLevelCompleteEvent(13)); });
  Touch(1);
  EXPECT_THAT(heard, ElementsAre("PauseTimedLevelEvent", "LevelCompletedEvent", "MatchEndEvent"));
  ASSERT_TRUE(Won());
  const MatchEndEvent& end = *driver->Result();
  EXPECT_EQ(std::tie(end.maxStreak, end.stockpileCount, end.secondsLeft), std::tuple(2, 3, 13));
  EXPECT_FALSE(InputBlocked());
}

TEST_F(ControlTest, GivingUpDuringTheWinningMoveIsTheOnlyEnd) {
  Deal({5}, {4});
  Record<LevelCompletedEvent, MatchEndEvent>();
  const auto animation = StartAnimation();
  Touch(0);
  driver->GiveUp();
  animation.Unblock();
  EXPECT_THAT(heard, ElementsAre("MatchEndEvent"));
  EXPECT_FALSE(InputBlocked());
}

TEST_F(ControlTest, EveryListenerOfTheEndFindsTheInputHeld) {
  std::vector<bool> held;
  const auto note = [&] { held.push_back(InputBlocked()); };
  // One listener is added before the deal and one after it, so the input must stay held until both
  // have been called.
  events.AddListener<MatchEndEvent>(this, note);
  Deal({5, 6}, {4, 9, 9, 9});
  events.AddListener<MatchEndEvent>(this, note);
  Touch(0);
  Touch(1);
  ASSERT_TRUE(Won());
  EXPECT_THAT(held, ElementsAre(true, true));
  EXPECT_FALSE(InputBlocked());
}

TEST_F(ControlTest, AGiveUpInTheMiddleOfAMoveLetsGoOfTheInputOnceItHasBeenHeard) {
  Clock clock;
  RoutineRunner routines(clock);
  Backend::MainThreadDispatcher dispatcher(routines);
  // Bound before the deal, so that what the deal creates can find it. After a give-up in mid-move
  // the input is let go through a routine, which needs a frame to run.
  game.Bind<Backend::IMainThreadDispatcher>().FromInstance(&dispatcher);
  Deal({5, {9, {Mod("Bomb")}}}, {4});
  std::vector<bool> held;
  events.AddListener<MatchEndEvent>(this, [&] { held.push_back(InputBlocked()); });
  const auto animation = StartAnimation();
  Touch(0);
  driver->GiveUp();
  EXPECT_THAT(held, ElementsAre(true));
  clock.BeginFrame(1.0 / 60);
  routines.RunFrame();
  EXPECT_FALSE(InputBlocked());
  animation.Unblock();
}

TEST_F(ControlTest, LeavingInTheMiddleOfAMoveFreesTheInput) {
  Deal({5, {9, {Mod("Bomb")}}}, {4});
  const auto animation = StartAnimation();
  Touch(0);
  ASSERT_TRUE(InputBlocked());
  // The driver goes while its move is still waiting, so it has to free the input itself. The later
  // release finds nothing to run.
  driver.reset();
  animation.Unblock();
  EXPECT_FALSE(InputBlocked());
}

}  // namespace
}  // namespace Orvane::Solitaire
