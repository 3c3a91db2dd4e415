// A value that arrives later and may change afterwards. Unlike a promise it never fails, and every set notifies the
// subscribers, even when the value is the same. Shared through a shared_ptr, or bound in the container.
#pragma once

#include <memory>
#include <optional>
#include <typeinfo>

#include "backend/foundation/utility/observable.h"

namespace Orvane::Backend {

namespace Detail {
[[noreturn]] void ThrowNoValue(const std::type_info& future);
}

template <class T>
class Future final : public Object, public Observable<Future<T>>, public std::enable_shared_from_this<Future<T>> {
 public:
  Future() = default;
  explicit Future(T value) : value(std::move(value)) {}

  bool HasValue() const { return value.has_value(); }

  // Throws std::logic_error until there is one.
  const T& Value() const {
    if (!value) Detail::ThrowNoValue(typeid(Future));
    return *value;
  }

  void SetValue(T newValue) {
    // A subscriber may let go of the future before the others have heard.
    const auto self = this->weak_from_this().lock();
    value = std::move(newValue);
    this->Notify();
  }

  // Calls back once: now if there is a value, else when the first one is set, and is let go then.
  void WithValue(Callback<void(const T&)> callback) {
    if (value) return callback(T(*value));
    Observable<void>::SubscribeOnce([this, callback] { callback(T(*value)); });
  }

  // A future of what the function makes of that one value.
  template <class R, class Function>
  std::shared_ptr<Future<R>> WithValue(Function function) {
    auto mapped = std::make_shared<Future<R>>();
    WithValue([mapped, function](const T& first) mutable { mapped->SetValue(function(first)); });
    return mapped;
  }

 private:
  std::optional<T> value;
};

}  // namespace Orvane::Backend
