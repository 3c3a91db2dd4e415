/*
 * Drives operations by hand, frame by frame, and checks how they end, whom they tell and when
 * their routines run. A Puppet runs the routine its script returns, or idles until a test settles
 * it. The Executor fixture owns the clock, loop and runners: Queue hands a Puppet to the executor,
 * Frames advances everything, and the Note routines write frame numbers into `noted`, so a wrong
 * schedule shows up as a wrong list. The dispatcher tests reuse the same fixture under another
 * name.
 */
#include <optional>
#include <thread>

#include <gmock/gmock.h>

#include "backend/foundation/async/main_thread_dispatcher.h"
#include "backend/foundation/async/operation_executor.h"
#include "backend/foundation/async/operations.h"
#include "tests/support/expected_log.h"

namespace Orvane::Backend {
namespace {

using testing::ElementsAre;
using Testing::ExpectedLog;
using enum OperationState;

// Runs the routine that it is given, or else waits to be settled from outside.
class Puppet : public AsyncOperation<int> {
 public:
  using AsyncOperation::Cancel, AsyncOperation::CheckSuccess, AsyncOperation::Complete, AsyncOperation::TimeOut;
  // May be empty, which means idling. A script is a plain function that returns a coroutine, so
  // its own captures are needed only while the routine is being made.
  std::function<Routine(Puppet&)> script;

 private:
  Routine Run() override { return script ? script(*this) : Idle(); }
  // Checks the state before each yield, so a puppet that is already settled ends here without
  // using another frame.
  Routine Idle() {
    while (IsRunning()) co_yield NextFrame{};
  }
};

std::shared_ptr<Puppet> StartedPuppet() {
  auto puppet = std::make_shared<Puppet>();
  puppet->Begin();
  return puppet;
}

// Records callbacks as letters. The string is shared with the callbacks because they may run long
// after this returns; on an operation that has already ended they run while subscribing, so the
// string is filled on return.
std::shared_ptr<std::string> Watch(AsyncOperation<>& operation) {
  auto calls = std::make_shared<std::string>();
  operation.OnSuccess([calls] { *calls += 'S'; });
  operation.OnFail([calls] { *calls += 'F'; });
  operation.OnCancel([calls] { *calls += 'C'; });
  operation.OnTimeOut([calls] { *calls += 'T'; });
  return calls;
}

TEST(Operation, TellsEarlyAndLateSubscribersAndItsAggregateHowItEnded) {
  // `early` is what subscribers hear when the operation ends, `late` what those hear who subscribe
  // afterwards. Canceling and timing out also reach early OnFail callbacks, after the specific
  // ones: "CF", although Watch registers OnFail first. A late OnFail hears nothing of either.
  const struct {
    void (*end)(Puppet&);
    OperationState state;
    const char *early, *late, *message;
  } cases[] = {
      {[](Puppet& puppet) { puppet.Complete(); }, Completed, "S", "S", ""},
      {[](Puppet& puppet) { puppet.Abort("broken"); }, Failed, "F", "F", "broken"},
      {[](Puppet& puppet) { puppet.Cancel(); }, Canceled, "CF", "C", "The operation was canceled."},
      {[](Puppet& puppet) { puppet.TimeOut("slow"); }, TimedOut, "TF", "T", "slow"},
  };
  for (const auto& [end, state, early, late, message] : cases) {
    SCOPED_TRACE(EnumName(state));
    const auto puppet = StartedPuppet(), other = StartedPuppet();
    const auto calls = Watch(*puppet);
    // The test keeps the record but not the aggregate itself, so the letters that arrive later
    // also show that the aggregate lives on without the test's pointer.
    const auto aggregateCalls = Watch(*puppet->Aggregate(other));

    end(*puppet);
    // A second ending must leave state, message and callbacks as they were, which the checks below
    // would reveal.
    puppet->Abort("too late");
    // Success has to wait for `other`, whereas any other ending passes through at once.
    EXPECT_EQ(*aggregateCalls, state == Completed ? "" : early);
    other->Complete();

    EXPECT_EQ(puppet->State(), state);
    EXPECT_EQ(puppet->ErrorMessage(), message);
    EXPECT_EQ(*calls, early);
    EXPECT_EQ(*Watch(*puppet), late);
    EXPECT_EQ(*aggregateCalls, early);
  }
}

TEST(Operation, AnAggregateOfSucceededOperationsCountsAsSucceededAndOneOfAFailedOneFailsAtOnce) {
  const auto done = StartedPuppet();
  done->Complete();
  // A null partner is accepted. With its source already completed, the aggregate calls success
  // callbacks on subscription, although its own state still reads Started.
  const auto succeeded = done->Aggregate(nullptr);
  EXPECT_EQ(*Watch(*succeeded), "S");
  EXPECT_EQ(succeeded->State(), Started);

  const auto failed = StartedPuppet(), waiting = StartedPuppet();
  failed->Abort("broken");
  const auto aggregate = waiting->Aggregate(failed);
  EXPECT_EQ(aggregate->State(), Failed);
  EXPECT_EQ(aggregate->ErrorMessage(), "broken");
  EXPECT_EQ(*Watch(*aggregate), "F");
  waiting->Complete();
  EXPECT_EQ(aggregate->State(), Failed);
}

TEST(Operation, LetsGoOfItsCallbacksEvenWhenOneThrows) {
  auto puppet = StartedPuppet();
  const std::weak_ptr watched = puppet;
  // The callback holds its own operation, a cycle that keeps the puppet alive until the callbacks
  // are dropped. Complete must drop this unused one too, even while an exception leaves it.
  puppet->OnFail([puppet] {});
  puppet->OnSuccess([] { throw std::runtime_error("broken"); });
  EXPECT_THROW(puppet->Complete(), std::runtime_error);
  puppet.reset();
  EXPECT_TRUE(watched.expired());
}

class Executor : public testing::Test {
 protected:
  // The clock moves first, so the first frame is number 1. Posted work comes before the routines,
  // so that they can react to it within the same frame.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock.BeginFrame(0.02);
      loop.RunPosted();
      routines.RunFrame();
    }
  }

  std::shared_ptr<Puppet> Queue(std::function<Routine(Puppet&)> script = nullptr) {
    auto puppet = std::make_shared<Puppet>();
    puppet->script = std::move(script);
    executor.Run(puppet);
    return puppet;
  }

  // Yields between notes but not after the last, so Note(1) ends in the frame it starts in, and
  // Note(2) started in frame 4 notes 4 and 5 and then ends.
  Routine Note(int times) {
    for (int i = 0; i < times; ++i) {
      if (i > 0) co_yield NextFrame{};
      noted.push_back(clock.Frame());
    }
  }

  Routine NoteAround(Routine nested) {
    noted.push_back(clock.Frame());
    co_yield std::move(nested);
    noted.push_back(clock.Frame());
  }

  // The unreachable co_return makes this a coroutine. Without it the exception would leave the
  // call itself, before there was a routine to run.
  static Routine Throw() {
    throw std::runtime_error("broken");
    co_return;
  }

  // The task is taken by value so that the suspended coroutine holds its own copy. CheckSuccess
  // then carries the task's outcome over to the puppet.
  static Routine Finish(Puppet& puppet, Task<int> task) {
    co_yield Await(task);
    puppet.CheckSuccess(task);
  }

  // Declaration order matters: the runner is built from the clock and the executor from the
  // runner, and destruction goes the other way.
  Clock clock;
  MainLoop loop;
  RoutineRunner routines{clock};
  AsyncOperationExecutor executor{routines};
  std::vector<int> noted;
};

TEST_F(Executor, StartsOneOperationPerFrameAndEachOnlyOnce) {
  // The same operation is queued twice, making four entries. Frame 1 runs it, frame 2 goes to the
  // duplicate and frame 3 to the aborted one, so Note(2) gets frames 4 and 5.
  executor.Run(Queue([&](Puppet&) { return Note(1); }));
  Queue([&](Puppet&) { return Note(1); })->Abort("never mind");
  Queue([&](Puppet&) { return Note(2); });
  EXPECT_EQ(executor.PendingOperationCount(), 4);

  Frames(4);
  EXPECT_EQ(executor.ActiveOperationCount(), 1);
  Frames(1);
  EXPECT_EQ(executor.AllOperationsCount(), 0);
  Queue([&](Puppet&) { return Note(1); });
  Frames(1);

  EXPECT_THAT(noted, ElementsAre(1, 4, 5, 6));
}

TEST_F(Executor, SpendsAFrameEnteringAndLeavingANestedRoutine) {
  // The outer routine notes 1, the nested one starts a frame later and notes 2 and 3, and the
  // outer one resumes in frame 4.
  Queue([&](Puppet&) { return NoteAround(Note(2)); });
  Frames(9);
  EXPECT_THAT(noted, ElementsAre(1, 2, 3, 4));
}

TEST_F(Executor, AnExceptionFailsOnlyItsOperationAndTheParentRoutineGoesOn) {
  const ExpectedLog exception("broken"), caught("Exception caught while updating operation 'Puppet'"),
      failed("Operation failed: Puppet; ErrorMessage = broken");
  // The throw happens in frame 2, and the outer routine still resumes to note 3. The bystander,
  // started in frame 2, remains the one active operation.
  const auto thrower = Queue([&](Puppet&) { return NoteAround(Throw()); });
  const auto bystander = Queue();
  Frames(3);
  EXPECT_EQ(thrower->State(), Failed);
  EXPECT_THAT(noted, ElementsAre(1, 3));
  EXPECT_EQ(executor.ActiveOperationCount(), 1);
}

TEST_F(Executor, SurvivesAFailureCallbackThatThrows) {
  const ExpectedLog exception("broken"), caught("Exception caught"), again("worse");
  // The callback throws while the first failure is being handled. The second operation must still
  // get its turn in frame 2.
  Queue([&](Puppet&) { return Throw(); })->OnFail([] { throw std::runtime_error("worse"); });
  Queue([&](Puppet&) { return Note(1); });
  Frames(2);
  EXPECT_THAT(noted, ElementsAre(2));
}

TEST_F(Executor, SleepsOnATaskAndEndsAsItDid) {
  const ExpectedLog first("one"), second("two");
  const Task<int> good(loop), bad(loop);
  const auto succeeds = Queue([&](Puppet& puppet) { return Finish(puppet, good); });
  const auto fails = Queue([&](Puppet& puppet) { return Finish(puppet, bad); });
  Frames(5);
  EXPECT_EQ(executor.ActiveOperationCount(), 2);

  good.Complete(7);
  // Both messages must survive, joined by a line break. The failed operation's result still holds
  // a value, the default 0.
  bad.Fail({std::make_exception_ptr(std::runtime_error("one")), std::make_exception_ptr(std::runtime_error("two"))});
  Frames(1);

  EXPECT_EQ(succeeds->State(), Completed);
  EXPECT_EQ(succeeds->Result()->Value(), 7);
  EXPECT_EQ(fails->ErrorMessage(), "one\ntwo");
  EXPECT_EQ(fails->Result()->Value(), 0);
  EXPECT_EQ(executor.AllOperationsCount(), 0);
}

TEST_F(Executor, HoldsAnOperationBackForThoseItWaitsFor) {
  const ExpectedLog log("Operation failed");
  const auto good = StartedPuppet(), bad = StartedPuppet();
  Queue([&](Puppet&) { return Note(1); })->WaitFor(good);
  const auto doomed = Queue([&](Puppet&) { return Note(1); });
  doomed->WaitFor(bad);
  Frames(5);

  good->Complete();
  bad->Abort("offline");
  // The doomed operation leaves as soon as `bad` fails, without waiting for a frame. The other one
  // is still active.
  EXPECT_EQ(executor.ActiveOperationCount(), 1);
  Frames(5);

  // `good` completed after frame 5; frame 6 passes without a note and the routine runs in frame 7.
  // The doomed routine never notes anything.
  EXPECT_THAT(noted, ElementsAre(7));
  EXPECT_EQ(doomed->ErrorMessage(), "Something went wrong: offline");
  const auto late = std::make_shared<Puppet>();
  // Waiting for an operation that has already failed fails the waiter at once, even though it was
  // never queued.
  late->WaitFor(bad);
  EXPECT_EQ(late->State(), Failed);
}

TEST_F(Executor, RunsOperationsMadeOfPromisesAndOfNothing) {
  const ExpectedLog log("refused");
  const Promise<int> promise;
  const auto resolved = ToOperation(promise);
  const auto rejected = ToOperation(Promise<>::Rejected(std::runtime_error("refused")));
  const auto constant = std::make_shared<NullOperation<int>>()->SetValue(3);
  for (const auto& operation : std::vector<IAsyncOperation<>>{resolved, rejected, constant}) executor.Run(operation);
  Frames(3);
  // Resolved after the last frame, so the operation must complete from the promise itself and not
  // from another step.
  promise.Resolve(9);

  EXPECT_EQ(resolved->State(), Completed);
  EXPECT_EQ(resolved->Result()->Value(), 9);
  EXPECT_EQ(rejected->ErrorMessage(), "refused");
  EXPECT_EQ(constant->State(), Completed);
}

using Dispatcher = Executor;

TEST_F(Dispatcher, RunsAtOnceOnTheMainThreadAndOnePerFrameFromOthers) {
  const ExpectedLog log("broken");
  MainThreadDispatcher dispatcher(routines);
  // Joining before going on puts three entries in the queue. The throwing and the empty one use up
  // frames 1 and 2, so Note(2) notes 3 and 4, while the main thread's Note(1) runs immediately, in
  // frame 0.
  std::thread([&] {
    dispatcher.Run([] { throw std::runtime_error("broken"); });
    dispatcher.Run(std::function<void()>());
    dispatcher.Run(Note(2));
  }).join();
  dispatcher.Run(Note(1));
  Frames(6);
  EXPECT_THAT(noted, ElementsAre(0, 3, 4));
}

TEST_F(Dispatcher, TheThreadThatStepsTheWorldBecomesTheMainOne) {
  std::optional<MainThreadDispatcher> dispatcher;
  // Built on a thread that is gone by the next line. Stepping a frame here makes this thread the
  // main one, so Run acts at once and notes 1 without a further frame.
  std::thread([&] { dispatcher.emplace(routines); }).join();
  Frames(1);
  dispatcher->Run(Note(1));
  EXPECT_THAT(noted, ElementsAre(1));
}

}  // namespace
}  // namespace Orvane::Backend
