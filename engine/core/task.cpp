/*
 * Queues actions from any thread behind a mutex and runs them on the main loop, and settles tasks
 * whose copies share one state. Completing, failing and cancelling all end in Settle(), which
 * hands the waiting continuations to Continue(). That posts them to the loop, so they do not run
 * inside the call that settles the task.
 */
#include "engine/core/task.h"

#include "engine/core/log.h"

namespace Orvane {

void MainLoop::Post(std::function<void()> action) {
  const std::lock_guard lock(mutex);
  posted.push_back(std::move(action));
}

void MainLoop::RunPosted() {
  // The actions run after the lock is released, so they may call Post() without deadlock; what
  // they post waits for the next call.
  for (const auto& action : TakePosted()) Log::Guard("A posted action", action);
}

void MainLoop::Discard() { TakePosted(); }

std::vector<std::function<void()>> MainLoop::TakePosted() {
  const std::lock_guard lock(mutex);
  return std::exchange(posted, {});
}

bool MainLoop::Idle() const {
  const std::lock_guard lock(mutex);
  return posted.empty();
}

TaskBase::TaskBase(MainLoop& loop) : state(std::make_shared<State>()) { state->loop = &loop; }

std::string TaskBase::ErrorMessage() const {
  return state->exceptions.empty() ? "" : Log::MessageOf(state->exceptions.front());
}

void TaskBase::Fail(std::vector<std::exception_ptr> exceptions) const {
  if (IsDone()) return;
  state->exceptions = std::move(exceptions);
  Settle(TaskStatus::Faulted);
}

void TaskBase::Fail(const std::string& message) const {
  Fail(std::vector{std::make_exception_ptr(std::runtime_error(message))});
}

void TaskBase::Cancel() const {
  if (!IsDone()) Settle(TaskStatus::Canceled);
}

void TaskBase::CompleteWith(std::shared_ptr<void> result) const {
  if (IsDone()) return;
  state->result = std::move(result);
  Settle(TaskStatus::Completed);
}

void TaskBase::Continue(std::function<void(const TaskBase&)> continuation) const {
  if (!IsDone()) {
    // Held until Settle() passes it through here again.
    state->continuations.push_back(std::move(continuation));
  } else if (state->loop) {
    // The captured copy keeps the state alive until the action has run. If the loop is gone, the
    // continuation is dropped.
    state->loop->Post([task = *this, continuation = std::move(continuation)] { continuation(task); });
  }
}

const void* TaskBase::CheckedResult() const {
  if (!state->exceptions.empty()) std::rethrow_exception(state->exceptions.front());
  // Reached by running and cancelled tasks, and by one that failed with an empty list of
  // exceptions.
  if (!Succeeded()) throw std::logic_error("The task has no result");
  return state->result.get();
}

void TaskBase::Settle(TaskStatus status) const {
  // The status must change first: otherwise Continue() would store the continuations again instead
  // of posting them.
  state->status = status;
  for (auto& continuation : std::exchange(state->continuations, {})) Continue(std::move(continuation));
}

}  // namespace Orvane
