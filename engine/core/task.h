// Work that ends later, outside the game's own code: a request to a vendor's SDK, a file being opened.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/callback.h"

namespace Orvane {

// Actions for the start of the next frame. The one object of the engine that other threads may call.
class MainLoop : public Object {
 public:
  void Post(std::function<void()> action);
  // Runs what was posted before the call, in order; exceptions are logged.
  void RunPosted();
  bool Idle() const;
  // Drops what is waiting, unrun.
  void Discard();

 private:
  std::vector<std::function<void()>> TakePosted();

  mutable std::mutex mutex;
  std::vector<std::function<void()>> posted;
};

enum class TaskStatus { Running, Completed, Faulted, Canceled };

// A shared handle: the producer keeps one copy and settles it, once; later attempts are ignored. Continuations are
// always posted to the main loop, even for a task that has already ended. Main thread only.
class TaskBase {
 public:
  TaskStatus Status() const { return state->status; }
  bool IsDone() const { return Status() != TaskStatus::Running; }
  bool Succeeded() const { return Status() == TaskStatus::Completed; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
  const std::vector<std::exception_ptr>& Exceptions() const { return state->exceptions; }
  // The first exception's text, or empty.
  std::string ErrorMessage() const;

  void Fail(std::vector<std::exception_ptr> exceptions) const;
  void Fail(const std::string& message) const;
  void Cancel() const;

 protected:
  struct State {
    Handle<MainLoop> loop;
    TaskStatus status = TaskStatus::Running;
    std::shared_ptr<void> result;
    std::vector<std::exception_ptr> exceptions;
    std::vector<std::function<void(const TaskBase&)>> continuations;
  };

  explicit TaskBase(MainLoop& loop);
  void CompleteWith(std::shared_ptr<void> result) const;
  void Continue(std::function<void(const TaskBase&)> continuation) const;
  const void* CheckedResult() const;

 private:
  void Settle(TaskStatus status) const;

  std::shared_ptr<State> state;
};

template <class T = void>
class Task : public TaskBase {
 public:
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

  explicit Task(MainLoop& loop) : TaskBase(loop) {}

  void Complete() const requires std::is_void_v<T> { Complete(Value()); }
  void Complete(Value result) const { CompleteWith(std::make_shared<Value>(std::move(result))); }

  // Throws the task's exception, or std::logic_error, unless it succeeded.
  const Value& Result() const { return *static_cast<const Value*>(CheckedResult()); }

  void ContinueWith(Callback<void(const Task&)> continuation) const {
    Continue([continuation](const TaskBase& ended) { continuation(Task(ended)); });
  }

 private:
  explicit Task(const TaskBase& same) : TaskBase(same) {}
};

}  // namespace Orvane
