#include "backend/foundation/async/operations.h"

#include <algorithm>

#include "engine/core/log.h"

namespace Orvane::Backend {

AggregateOperation::AggregateOperation() { Begin(); }

Routine AggregateOperation::Run() { co_yield NextFrame{}; }

void AggregateOperation::AddDependency(const IAsyncOperation<>& operation) {
  if (!operation || IsSettled() || operation->IsSettled()) return;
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
  switch (dependency.State()) {
    case OperationState::Failed:
      dependencies.clear();
      return Fail(dependency.ErrorMessage());
    case OperationState::Canceled:
      dependencies.clear();
      return Cancel(dependency.ErrorMessage());
    case OperationState::TimedOut:
      dependencies.clear();
      return TimeOut(dependency.ErrorMessage());
    default:
      if (dependencies.empty()) Log::Guard("AggregateOperation", [this] { Complete(); });
  }
}

}  // namespace Orvane::Backend
