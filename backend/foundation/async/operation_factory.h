// Makes injected operations and hands them to the executor.
#pragma once

#include "backend/foundation/async/operation_executor.h"
#include "engine/core/container.h"

namespace Orvane::Backend {

class AsyncOperationFactory final : public Object {
 public:
  static void Describe(Type<AsyncOperationFactory>& type);

  // The arguments go to the operation's constructor.
  template <class T, class... Args>
  std::shared_ptr<T> Create(Args&&... args) {
    return container->Create<T>(std::forward<Args>(args)...);
  }

  // The operation starts no earlier than the executor's next step.
  template <class T, class... Args>
  std::shared_ptr<T> CreateAndRun(Args&&... args) {
    auto operation = Create<T>(std::forward<Args>(args)...);
    Run(operation);
    return operation;
  }

  void Run(IAsyncOperation<> operation) { executor->Run(std::move(operation)); }

 private:
  Handle<Container> container;
  Handle<IAsyncOperationExecutor> executor;
};

}  // namespace Orvane::Backend
