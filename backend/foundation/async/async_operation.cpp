/*
 * Takes an operation from None through Started to one settled state. Begin() gives the executor
 * its routine, WaitFor() counts the dependencies that hold it back, and each ending goes through
 * Settle(), which sets the state, calls the callbacks and drops them.
 */
#include "backend/foundation/async/async_operation.h"

#include "backend/foundation/async/operations.h"
#include "engine/core/log.h"

namespace Orvane::Backend {

using enum OperationState;

void AsyncOperation<>::OnSuccess(Outcome callback) { Subscribe(callbacks.onSuccess, Completed, std::move(callback)); }

void AsyncOperation<>::OnFail(Outcome callback) { Subscribe(callbacks.onFail, Failed, std::move(callback)); }

void AsyncOperation<>::OnCancel(Outcome callback) { Subscribe(callbacks.onCancel, Canceled, std::move(callback)); }

void AsyncOperation<>::OnTimeOut(Outcome callback) { Subscribe(callbacks.onTimeOut, TimedOut, std::move(callback)); }

void AsyncOperation<>::Subscribe(Event<AsyncOperation&>& event, OperationState outcome, Outcome callback) {
  if (!IsSettled()) {
    event += std::move(callback);
  } else if (state == outcome) {
    // Keeps the operation alive during the call, as the callback may drop the last other reference
    // to it.
    const auto self = weak_from_this().lock();
    callback(*this);
  }
}

void AsyncOperation<>::WaitFor(const IAsyncOperation<>& operation) {
  if (!operation) throw std::invalid_argument("There is no operation to wait for");
  if (operation->state == Completed) return;
  if (operation->IsSettled()) return FailFor(*operation);
  // Two pending dependencies make this 2; each success takes one off, and Run() waits for 0.
  ++waitCount;
  operation->OnSuccess({this, [this] { --waitCount; }});
  // Settle() calls these callbacks after cancelling and timing out too, so this covers each ending
  // but success.
  operation->OnFail({this, &AsyncOperation::FailFor});
}

void AsyncOperation<>::FailFor(const AsyncOperation& dependency) {
  Fail(fmt::format("Something went wrong: {0}", dependency.errorMessage));
}

std::shared_ptr<AggregateOperation> AsyncOperation<>::Aggregate(const IAsyncOperation<>& operation) {
  auto aggregate = std::make_shared<AggregateOperation>();
  aggregate->AddDependency(shared_from_this());
  aggregate->AddDependency(operation);
  return aggregate;
}

std::optional<Routine> AsyncOperation<>::Begin() {
  // Also gives no routine when a dependency's failure has settled the operation before its start.
  if (state != None) return std::nullopt;
  state = Started;
  return waitCount > 0 ? WaitAndRun() : Run();
}

// Checks once a frame. A failed dependency settles this operation, which ends the loop and skips
// Run().
Routine AsyncOperation<>::WaitAndRun() {
  while (waitCount > 0 && IsRunning()) co_yield NextFrame{};
  if (IsRunning()) co_yield Run();
}

void AsyncOperation<>::Complete() {
  if (IsRunning()) Settle(Completed, {});
}

void AsyncOperation<>::Fail(const std::string& message) {
  if (!IsSettled()) Settle(Failed, message);
}

void AsyncOperation<>::Cancel(const std::string& message) {
  if (IsRunning()) Settle(Canceled, message);
}

void AsyncOperation<>::TimeOut(const std::string& message) {
  if (IsRunning()) Settle(TimedOut, message);
}

void AsyncOperation<>::Fail(const std::exception_ptr& exception) {
  // Wrapped so that a single exception and an aggregate go through the same loop.
  const AggregateException all({exception});
  for (const std::exception_ptr& inner : all.InnerExceptions()) Log::Error(Log::MessageOf(inner));
  Fail(std::string(all.what()));
}

void AsyncOperation<>::Settle(OperationState outcome, const std::string& message) {
  // Declared before the release guard, so it is destroyed after it: the operation outlives the
  // clearing of its callbacks.
  const auto self = weak_from_this().lock();
  // Callbacks often hold the operation, so they must go even when one of them throws.
  const struct Release {
    ~Release() { std::exchange(callbacks, {}); }
    Callbacks& callbacks;
  } release{callbacks};

  // Set before the callbacks run, so that one which tries to settle the operation again changes
  // nothing.
  state = outcome;
  if (!message.empty()) errorMessage = message;
  if (outcome == Completed) return callbacks.onSuccess(*this);
  // No return here or for a timeout: Canceled calls onCancel and then onFail, while Failed calls
  // onFail alone.
  if (outcome == Canceled) callbacks.onCancel(*this);
  if (outcome == TimedOut) callbacks.onTimeOut(*this);
  callbacks.onFail(*this);
}

bool AsyncOperation<>::CheckSuccess(const TaskBase& task) {
  const TaskStatus status = task.Status();
  if (status == TaskStatus::Faulted) Fail(std::make_exception_ptr(AggregateException(task.Exceptions())));
  if (status == TaskStatus::Canceled) Cancel();
  if (status == TaskStatus::Completed) Complete();
  // Tells how the task ended, even if this operation had been settled otherwise before.
  return status == TaskStatus::Completed;
}

bool AsyncOperation<>::CheckSuccess(const IAsyncOperation<>& operation) {
  const OperationState outcome = operation->state;
  if (outcome == Failed) Fail(operation->errorMessage);
  if (outcome == Canceled) Cancel();
  if (outcome == Completed) Complete();
  return outcome == Completed;
}

namespace {

// Holds a TaskBase of its own, not a reference, so the caller's may go while the routine sleeps.
class TaskResult final : public IWaitable {
 public:
  explicit TaskResult(const TaskBase& task) : task(task) {}
  bool IsDone() const override { return task.IsDone(); }

 private:
  TaskBase task;
};

}  // namespace

std::shared_ptr<IWaitable> Await(const TaskBase& task) { return std::make_shared<TaskResult>(task); }

}  // namespace Orvane::Backend
