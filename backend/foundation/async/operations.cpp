/*
 * Settles an aggregate from the callbacks of its dependencies instead of from a stepped routine.
 * AddDependency() attaches one handler to all four outcomes. That handler takes the dependency off
 * the list, then ends the aggregate the same way or, after a success, completes it if the list is
 * empty.
 */
#include "backend/foundation/async/operations.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Orvane::Backend {

// The routine that Begin() returns is dropped, so the body of Run() does no work.
AggregateOperation::AggregateOperation() { Begin(); }

Routine AggregateOperation::Run() { co_yield NextFrame{}; }

void AggregateOperation::AddDependency(const IAsyncOperation<>& operation) {
  if (!operation || IsSettled()) return;
  if (operation->IsSettled()) {
    EndLike(*operation);
    return;
  }
  // Adding a waiting operation again changes nothing, so it is listed and subscribed once.
  if (std::find(dependencies.begin(), dependencies.end(), operation.get()) != dependencies.end()) return;
  dependencies.emplace_back(operation);

  const Outcome onSettled = [this, self = shared_from_this()](const AsyncOperation& dependency) {
    OnDependencySettled(dependency);
  };
  operation->OnSuccess(onSettled);
  operation->OnFail(onSettled);
  operation->OnCancel(onSettled);
  operation->OnTimeOut(onSettled);
}

bool AggregateOperation::RemoveDependency(const IAsyncOperation<>& operation) {
  return operation && std::erase(dependencies, operation.get()) > 0;
}

void AggregateOperation::OnSuccess(Outcome callback) {
  if (dependencies.empty() && IsRunning()) return callback(*this);
  AsyncOperation::OnSuccess(std::move(callback));
}

std::shared_ptr<AggregateOperation> AggregateOperation::Aggregate(const IAsyncOperation<>& operation) {
  AddDependency(operation);
  return std::static_pointer_cast<AggregateOperation>(shared_from_this());
}

void AggregateOperation::OnDependencySettled(const AsyncOperation& dependency) {
  // Subscriptions are never taken back: one whose operation has left the list is ignored here.
  if (std::erase(dependencies, &dependency) == 0) return;
  // With A and B listed, the success of A leaves B and does nothing more; the success of B empties
  // the list and completes the aggregate.
  if (!EndLike(dependency) && dependencies.empty()) Log::Guard("AggregateOperation", [this] { Complete(); });
}

bool AggregateOperation::EndLike(const AsyncOperation& dependency) {
  switch (dependency.State()) {
    case OperationState::Failed:
      // Emptied before the aggregate settles, here and in the cases below, so that
      // OnDependencySettled() ignores the dependencies that settle later.
      dependencies.clear();
      Fail(dependency.ErrorMessage());
      return true;
    case OperationState::Canceled:
      dependencies.clear();
      Cancel(dependency.ErrorMessage());
      return true;
    case OperationState::TimedOut:
      dependencies.clear();
      TimeOut(dependency.ErrorMessage());
      return true;
    default:
      return false;
  }
}

}  // namespace Orvane::Backend
