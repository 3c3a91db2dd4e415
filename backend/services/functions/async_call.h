// A request to the backend, as a small class whose described fields receive the reply:
//
//   struct PlayLevel : AsyncCall<PlayLevel> {
//     static void Describe(Type<PlayLevel>& type) { type.Base<AsyncCall>().Field("coins", &PlayLevel::coins); }
//     std::string GetCallURL() const override { return "play/level"; }
//     int coins = 0;
//   };
//
//   Handle<AsyncCallFactory> calls;  // injected
//   calls->Create<PlayLevel>()->Execute({this, &Wallet::OnPaid})->Set("cost", 500)->OnFail({this, &Wallet::OnFailed});
//
// A call object serves one request; its operation keeps it alive.
#pragma once

#include <memory>
#include <string>

#include "backend/services/functions/functions_service.h"
#include "engine/core/container.h"

namespace Orvane::Backend {

class AsyncCallFactory;
class IStorageService;

template <class T = void>
class AsyncCall;

template <>
class AsyncCall<void> : public Object {
 public:
  using Factory = AsyncCallFactory;

  static void Describe(Type<AsyncCall>& type);

  // Below the game's namespace: "quests/update".
  virtual std::string GetCallURL() const = 0;

 protected:
  // For a call that sends fields of its own.
  virtual void AddArguments(CallArguments&) const {}

  std::string FunctionName() const;

  Handle<IFunctionsService> functions;

 private:
  Handle<IStorageService> storage;
};

// T is the call's own class.
template <class T>
class AsyncCall : public AsyncCall<void>, public std::enable_shared_from_this<T> {
 public:
  // The callback runs on success only. It takes the filled call, or nothing.
  ICallableOperation<T> Execute(Callback<void(T&)> onComplete = {}) {
    const std::shared_ptr<T> self = this->shared_from_this();
    const ICallableOperation<T> operation = functions->Call(FunctionName(), self);
    AddArguments(operation->Arguments());
    if (onComplete) operation->OnSuccess([self, onComplete] { onComplete(*self); });
    return operation;
  }

  // The same as a promise of the filled call, which a failure rejects with the operation's message.
  IPromise<std::shared_ptr<T>> Send() {
    const Promise<std::shared_ptr<T>> promise;
    Execute([promise](T& call) {
      promise.Resolve(call.shared_from_this());
    })->OnFail([promise](AsyncOperation<>& failed) { promise.Reject(std::runtime_error(failed.ErrorMessage())); });
    return promise;
  }
};

class AsyncCallFactory final : public Object {
 public:
  static void Describe(Type<AsyncCallFactory>& type);

  // The arguments go to the call's constructor.
  template <class T, class... Args>
  std::shared_ptr<T> Create(Args&&... args) {
    return container->Create<T>(std::forward<Args>(args)...);
  }

 private:
  Handle<Container> container;
};

}  // namespace Orvane::Backend
