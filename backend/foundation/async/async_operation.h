// A job that takes several frames. A subclass does its work in Run(), a routine that the executor steps once a frame,
// and ends it with Complete(), Fail(), Cancel() or TimeOut():
//
//   Routine SignIn::Run() {
//     const Task<User> task = auth->SignIn(email, password);
//     co_yield Await(task);
//     CheckSuccess(task);
//   }
//
// Operations are made by AsyncOperationFactory and live in a shared_ptr. One that has settled lets go of its
// callbacks; their exceptions reach whoever settled it. Main thread only.
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "backend/foundation/async/future.h"
#include "engine/core/routine.h"
#include "engine/core/task.h"
#include "engine/core/types/enum.h"

namespace Orvane::Backend {

class AggregateOperation;
class AsyncOperationFactory;

enum class OperationState { None, Started, Completed, Failed, Canceled, TimedOut };
ORVANE_ENUM(OperationState, None, Started, Completed, Failed, Canceled, TimedOut)

template <class T = void>
class AsyncOperation;

// An operation as its callers hold it.
template <class T = void>
using IAsyncOperation = std::shared_ptr<AsyncOperation<T>>;

template <>
class AsyncOperation<void> : public Object, public std::enable_shared_from_this<AsyncOperation<void>> {
 public:
  using Factory = AsyncOperationFactory;
  using Outcome = Callback<void(AsyncOperation&)>;

  OperationState State() const { return state; }
  bool IsSettled() const { return state != OperationState::None && state != OperationState::Started; }
  const std::string& ErrorMessage() const { return errorMessage; }

  // On a settled operation these call back at once if it is in their own state, and otherwise never. Cancelling and
  // timing out also call the OnFail callbacks that were added in time.
  virtual void OnSuccess(Outcome callback);
  void OnFail(Outcome callback);
  void OnCancel(Outcome callback);
  void OnTimeOut(Outcome callback);

  // Holds Run() back until the other operation has succeeded, and fails if it does not. Call it before the start.
  void WaitFor(const IAsyncOperation<>& operation);
  // An operation that succeeds when this one and the other both have.
  virtual std::shared_ptr<AggregateOperation> Aggregate(const IAsyncOperation<>& operation);

  virtual void Abort(const std::string& message) { Fail(message); }
  void Abort(const std::exception_ptr& exception) { Fail(exception); }

  // For the executor. Starts the operation and gives its routine; none when it has been started before.
  std::optional<Routine> Begin();

 protected:
  virtual Routine Run() = 0;

  // Each does nothing once the operation is settled, and only Fail() works before the start. An empty message keeps
  // the previous one.
  void Complete();
  void Fail(const std::string& message);
  void Cancel(const std::string& message = "The operation was canceled.");
  void TimeOut(const std::string& message);
  // Also logs the exception, or each of those in an AggregateException.
  void Fail(const std::exception_ptr& exception);

  // Settle as the task or the other operation did, if it has ended; true when it succeeded.
  bool CheckSuccess(const TaskBase& task);
  bool CheckSuccess(const IAsyncOperation<>& operation);

  // The end of a Run() that leaves the settling to callbacks: `while (IsRunning()) co_yield NextFrame{};`
  bool IsRunning() const { return state == OperationState::Started; }

 private:
  friend class AsyncOperationExecutor;

  struct Callbacks {
    Event<AsyncOperation&> onSuccess, onFail, onCancel, onTimeOut;
  };

  void Subscribe(Event<AsyncOperation&>& event, OperationState outcome, Outcome callback);
  void Settle(OperationState outcome, const std::string& message);
  void FailFor(const AsyncOperation& dependency);
  Routine WaitAndRun();

  Callbacks callbacks;
  int waitCount = 0;
  OperationState state = OperationState::None;
  std::string errorMessage;
};

template <class T>
class AsyncOperation : public AsyncOperation<void> {
 public:
  // Set before the operation completes.
  const std::shared_ptr<Future<T>>& Result() const { return result; }

 protected:
  using AsyncOperation<void>::CheckSuccess;
  // Sets the result first: to the default value when the task did not succeed.
  bool CheckSuccess(const Task<T>& task) {
    result->SetValue(task.Succeeded() ? task.Result() : T());
    return AsyncOperation<void>::CheckSuccess(task);
  }

 private:
  std::shared_ptr<Future<T>> result = std::make_shared<Future<T>>();
};

// What a routine yields to sleep until the task has ended, however it ends.
std::shared_ptr<IWaitable> Await(const TaskBase& task);

}  // namespace Orvane::Backend
