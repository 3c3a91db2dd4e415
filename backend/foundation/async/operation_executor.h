// Runs operations. At most one is started per frame, and never in the call that queues it, so callers may finish
// setting an operation up afterwards. Every started one makes one step per frame until its routine ends or it fails.
//
// A routine may yield another routine, which costs a frame on the way in and one on the way out, or something
// waitable such as Await(task). Any other yield, WaitForSeconds included, means the next frame. An exception is logged
// and fails the operation, and every failure is logged.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "backend/foundation/async/async_operation.h"

namespace Orvane {
class RoutineRunner;
}

namespace Orvane::Backend {

class IAsyncOperationExecutor {
 public:
  virtual ~IAsyncOperationExecutor() = default;

  virtual int PendingOperationCount() const = 0;
  virtual int ActiveOperationCount() const = 0;
  int AllOperationsCount() const { return PendingOperationCount() + ActiveOperationCount(); }

  // One that has been started or has failed by the time its turn comes is dropped.
  virtual void Run(IAsyncOperation<> operation) = 0;
};

class AsyncOperationExecutor final : public Object, public IAsyncOperationExecutor {
 public:
  static void Describe(Type<AsyncOperationExecutor>& type);

  explicit AsyncOperationExecutor(RoutineRunner& routines);
  ~AsyncOperationExecutor() override;

  int PendingOperationCount() const override { return static_cast<int>(pending.size()); }
  int ActiveOperationCount() const override;
  void Run(IAsyncOperation<> operation) override;

  // The class of each active operation, for finding out why a game is stuck.
  std::vector<std::string> ActiveNames() const;

 private:
  struct Active {
    IAsyncOperation<> operation;
    // The operation's own routine, then those nested in it.
    std::vector<Routine> routines;
    std::shared_ptr<IWaitable> awaited;
    // Marked rather than erased, since an operation can fail in the middle of its own step.
    bool ended = false;
  };

  Routine Execute();
  void BeginOperation(IAsyncOperation<> operation);
  void UpdateOperation(Active& entry);
  void DropEnded();
  static bool Step(Active& entry);
  void CompleteOperation(AsyncOperation<>& operation);

  Handle<RoutineRunner> runner;
  std::deque<IAsyncOperation<>> pending;
  std::vector<std::unique_ptr<Active>> active;
  bool running = false;
};

}  // namespace Orvane::Backend
