// An object that tells its subscribers when its owner calls Notify().
//
//   class Wallet : public Object, public Observable<Wallet> { ... };
//   wallet->Subscribe({this, &Hud::Refresh});  // takes the Wallet&, or nothing
//
// A callback is held once. Notify() calls those that were subscribed when it began, oldest first; an exception is
// logged and the others still run. One subscribed for a single call is let go before it runs, and runs at most once
// however the notifications nest. A copy starts without subscribers. Main thread only.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/callback.h"

namespace Orvane::Backend {

// Interfaces that extend it inherit it virtually.
class IObservable {
 public:
  using Subscriber = Callback<void(IObservable&)>;

  virtual ~IObservable() = default;
  virtual void Subscribe(Subscriber callback) = 0;
  virtual void Unsubscribe(const Subscriber& callback) = 0;
  virtual void Notify() = 0;
};

template <class T = void>
class Observable;

template <>
class Observable<void> : public virtual IObservable {
 public:
  void Subscribe(Subscriber callback) override;
  void Unsubscribe(const Subscriber& callback) override;
  void Notify() override;

  // Those that the next Notify() would reach, one-time ones included.
  std::size_t SubscriberCount() const;

 protected:
  Observable() = default;
  Observable(const Observable&) : IObservable() {}
  Observable& operator=(const Observable&) { return *this; }

  // For the next Notify() only.
  void SubscribeOnce(Subscriber callback);
  virtual void Clear();

 private:
  std::vector<Subscriber> callbacks;
  // Those of `callbacks` that go at their first call.
  std::vector<Subscriber> once;
  // Ends a notification whose subscriber destroyed the observable.
  Object presence;
};

// T is the class that derives from it.
template <class T>
class Observable : public Observable<void> {
 public:
  using TypedSubscriber = Callback<void(T&)>;

  void Subscribe(TypedSubscriber callback) {
    UnsubscribeIf([](const TypedSubscriber& old) { return !old; });
    if (std::ranges::find(specificCallbacks, callback, &Wrapped::first) != specificCallbacks.end()) return;
    const Subscriber wrapper = [this, callback] { callback(static_cast<T&>(*this)); };
    specificCallbacks.emplace_back(std::move(callback), wrapper);
    Observable<void>::Subscribe(wrapper);
  }

  void Unsubscribe(const TypedSubscriber& callback) {
    UnsubscribeIf([&](const TypedSubscriber& old) { return old == callback; });
  }

 protected:
  Observable() = default;
  Observable(const Observable&) : IObservable(), Observable<void>() {}
  Observable& operator=(const Observable&) { return *this; }

  void Clear() override {
    Observable<void>::Clear();
    std::exchange(specificCallbacks, {});
  }

 private:
  using Wrapped = std::pair<TypedSubscriber, Subscriber>;

  template <class Predicate>
  void UnsubscribeIf(Predicate doomed) {
    for (const auto& [callback, wrapper] : std::vector(specificCallbacks)) {
      if (!doomed(callback)) continue;
      Observable<void>::Unsubscribe(wrapper);
      std::erase(specificCallbacks, Wrapped(callback, wrapper));
    }
  }

  std::vector<Wrapped> specificCallbacks;
};

}  // namespace Orvane::Backend
