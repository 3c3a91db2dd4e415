// Operations that have no work of their own.
#pragma once

#include <vector>

#include "backend/foundation/async/async_operation.h"
#include "backend/foundation/async/promise.h"

namespace Orvane::Backend {

// Succeeds when all of its dependencies have, and ends as the first one that does not. It is started from birth and
// needs no executor, and no owner either: its dependencies keep it alive.
class AggregateOperation final : public AsyncOperation<> {
 public:
  AggregateOperation();

  // One that has already failed, been canceled or timed out ends the aggregate as it ended; one that has already
  // succeeded leaves nothing to wait for.
  void AddDependency(const IAsyncOperation<>& operation);
  // False when it was none. Does not complete the aggregate.
  bool RemoveDependency(const IAsyncOperation<>& operation);

  // With nothing to wait for it calls back at once, though the state stays Started.
  void OnSuccess(Outcome callback) override;
  std::shared_ptr<AggregateOperation> Aggregate(const IAsyncOperation<>& operation) override;

 private:
  Routine Run() override;
  void OnDependencySettled(const AsyncOperation& dependency);
  // Unless it succeeded; then false.
  bool EndLike(const AsyncOperation& dependency);

  std::vector<Handle<AsyncOperation>> dependencies;
};

// Completes in its first step.
template <class T = void>
class NullOperation final : public AsyncOperation<T> {
 public:
  // Gives the operation itself.
  template <class V = T>
  IAsyncOperation<T> SetValue(V value) {
    this->Result()->SetValue(std::move(value));
    return std::static_pointer_cast<NullOperation>(this->shared_from_this());
  }

 private:
  Routine Run() override {
    this->Complete();
    co_yield NextFrame{};
  }
};

// A rejection that ends a PromiseOperation as canceled: its callers hear of a failure, and nothing is logged.
class OperationCanceled final : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// A rejection that ends a PromiseOperation as timed out: the other side never answered, which is an outage rather than
// a fault. Its callers hear of a failure, and nothing is logged as an error; whoever rejects says so as a warning.
class OperationTimedOut : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

// Ends as its promise does, once it has been started. A rejection is logged, unless it is an OperationCanceled or an
// OperationTimedOut.
template <class T = void>
class PromiseOperation final : public AsyncOperation<T> {
 public:
  explicit PromiseOperation(IPromise<T> promise) : promise(std::move(promise)) {}

 private:
  Routine Run() override {
    promise.Then(
        this,
        [this](const auto&... value) {
          if constexpr (!std::is_void_v<T>) this->Result()->SetValue(value...);
          this->Complete();
        },
        [this](const std::exception_ptr& exception) {
          try {
            std::rethrow_exception(exception);
          } catch (const OperationCanceled& canceled) {
            this->Cancel(canceled.what());
          } catch (const OperationTimedOut& unanswered) {
            this->TimeOut(unanswered.what());
          } catch (...) {
            this->Fail(exception);
          }
        });
    while (this->IsRunning()) co_yield NextFrame{};
  }

  IPromise<T> promise;
};

// The caller still has to run it.
template <class T>
IAsyncOperation<T> ToOperation(const IPromise<T>& promise) {
  return std::make_shared<PromiseOperation<T>>(promise);
}

}  // namespace Orvane::Backend
