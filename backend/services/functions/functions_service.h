// Calls of the backend's cloud functions, as the signed-in user. Most code declares a call class instead of coming
// here; see async_call.h. A call is not retried, and several may be in flight.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backend/foundation/async/async_operation.h"
#include "backend/foundation/async/promise.h"
#include "engine/core/ordered_map.h"
#include "engine/core/types/serialization.h"

namespace Orvane::Backend {

// Every call also carries "version" and "platform".
class CallArguments {
 public:
  // Takes whatever can be written as JSON.
  template <class V>
  CallArguments& Set(const std::string& key, const V& value) {
    if constexpr (std::is_pointer_v<std::decay_t<V>> || std::is_same_v<V, std::string_view>) {
      values[key] = ToJsonText(std::string(value));
    } else {
      values[key] = ToJsonText(value);
    }
    return *this;
  }

  // Each as JSON text.
  const OrderedMap<std::string, std::string>& Values() const { return values; }

 private:
  OrderedMap<std::string, std::string> values;
};

template <class T>
class CallFunctionOperation;

// Already queued. Its result is the filled object, or null when the reply held nothing, which is still a success.
template <class T>
using ICallableOperation = std::shared_ptr<CallFunctionOperation<T>>;

class IFunctionsService {
 public:
  virtual ~IFunctionsService() = default;

  // The name includes the game's namespace. Members of the instance that the reply does not name keep their values.
  template <class T>
  ICallableOperation<T> Call(std::string functionName, std::shared_ptr<T> instance = std::make_shared<T>()) {
    const auto operation =
        std::make_shared<CallFunctionOperation<T>>(*this, std::move(functionName), std::move(instance));
    Queue(operation);
    return operation;
  }

  // Sends at once, and gives the JSON text of what the function returned.
  virtual IPromise<std::optional<std::string>> Invoke(const std::string& functionName,
                                                      const CallArguments& arguments) = 0;

 private:
  virtual void Queue(IAsyncOperation<> operation) = 0;
};

template <class T>
class CallFunctionOperation final : public AsyncOperation<std::shared_ptr<T>> {
 public:
  CallFunctionOperation(IFunctionsService& functions, std::string functionName, std::shared_ptr<T> target)
      : functions(&functions), functionName(std::move(functionName)), target(std::move(target)) {}

  // Only what is set before the operation starts, which is to say in the frame of the call, is sure to be sent.
  template <class V>
  ICallableOperation<T> Set(const std::string& key, const V& value) {
    arguments.Set(key, value);
    return std::static_pointer_cast<CallFunctionOperation>(this->shared_from_this());
  }
  CallArguments& Arguments() { return arguments; }

 private:
  Routine Run() override {
    functions->Invoke(functionName, arguments)
        .Then(this, &CallFunctionOperation::IngestData)
        .Catch(this, [this](const std::exception_ptr& error) { this->Abort(error); });
    while (this->IsRunning()) co_yield NextFrame{};
  }

  void IngestData(const std::optional<std::string>& json) {
    if (json) PopulateFromText(*target, *json);
    this->Result()->SetValue(json ? target : nullptr);
    this->Complete();
  }

  Handle<IFunctionsService> functions;
  std::string functionName;
  std::shared_ptr<T> target;
  CallArguments arguments;
};

}  // namespace Orvane::Backend
