// Work that finishes later, once: resolved with a T, or rejected with an exception. The producer keeps a Promise<T> to
// settle and hands it out as an IPromise<T>; both are handles on the same state.
//
//   web->Get(url)
//       .Then(this, [this](const std::string& body) { return Parse(body); })
//       .Catch(this, &Inbox::ShowError);
//
// Callbacks run inside the call that settles the promise, in the order of attachment, or at once when it is settled
// already. Each may leave out its parameter, and may be a method when an owner is named. If that owner is gone, the
// callback is skipped and the promise that its call returned is rejected. The same happens, with a log entry, when a
// callback throws. A rejection that nobody handles is silent. Main thread only.
#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "backend/foundation/async/promise_base.h"
#include "engine/core/task.h"

namespace Orvane::Backend {

template <class T = void>
class IPromise;

namespace Detail {

// What a promise holds after a callback that returned an R.
template <class R>
struct Outcome {
  using Type = R;
  static constexpr bool kIsPromise = false;
};
template <class R>
requires std::derived_from<R, IPromise<typename R::ResultType>>
struct Outcome<R> {
  using Type = typename R::ResultType;
  static constexpr bool kIsPromise = true;
};

template <class F, class... Argument>
auto CallWithOrWithout(F& function, const Argument&... argument) {
  if constexpr (std::invocable<F&, const Argument&...>) {
    return function(argument...);
  } else {
    return function();
  }
}

template <class Owner, class F>
auto BoundTo(Owner* owner, F function) {
  if constexpr (std::is_member_function_pointer_v<F>) {
    return std::bind_front(function, owner);
  } else {
    return function;
  }
}

inline constexpr const Object* kNoOwner = nullptr;

}  // namespace Detail

template <class T>
class IPromise {
  using Base = Detail::PromiseBase;

 public:
  using ResultType = T;

  // Empty: it tests false, and any other use throws.
  IPromise() = default;
  explicit IPromise(Base core) : core(std::move(core)) {}

  explicit operator bool() const { return bool(core); }
  bool IsPending() const { return core.CurrentState() == Base::State::Pending; }
  bool IsResolved() const { return core.CurrentState() == Base::State::Resolved; }
  bool IsRejected() const { return core.CurrentState() == Base::State::Rejected; }

  // The new promise takes what the callback returns: nothing, a value, or the outcome of another promise. A rejection
  // passes through.
  template <std::derived_from<Object> Owner, class F>
  auto Then(Owner* owner, F onResolved) const {
    return Then(
        owner, std::move(onResolved), [](const std::exception_ptr&) {}, std::false_type());
  }

  // An `onRejected` that returns a promise decides the outcome. One that returns nothing only watches the rejection
  // pass, unless neither this promise nor `onResolved` has a result: then the rejection counts as handled.
  template <std::derived_from<Object> Owner, class F, class G>
  auto Then(Owner* owner, F onResolved, G onRejected) const {
    using Handled = std::bool_constant<std::is_void_v<T> && std::is_void_v<ResultOf<Owner, F>>>;
    return Then(owner, std::move(onResolved), std::move(onRejected), Handled());
  }

  // Resolves either way: with no value when the callback returns nothing, else with this promise's or the callback's.
  template <std::derived_from<Object> Owner, class G>
  auto Catch(Owner* owner, G onRejected) const {
    auto bound = Detail::BoundTo(owner, std::move(onRejected));
    using Next = typename Detail::Outcome<decltype(Detail::CallWithOrWithout(bound, std::exception_ptr()))>::Type;
    return IPromise<std::conditional_t<std::is_void_v<Next>, void, T>>(
        core.Attach(owner, [bound](const Base& source, const Base& next) mutable {
          if (source.CurrentState() == Base::State::Resolved) return next.SettleAs(source);
          Deliver<T>(next, [&] { return Detail::CallWithOrWithout(bound, source.Exception()); });
        }));
  }

  // Runs on either outcome, and passes it on.
  template <std::derived_from<Object> Owner, class F>
  IPromise Finally(Owner* owner, F onComplete) const {
    return IPromise(core.Attach(
        owner, [bound = Detail::BoundTo(owner, std::move(onComplete))](const Base& source, const Base& next) mutable {
          bound();
          next.SettleAs(source);
        }));
  }

  // Drops the outcome, whichever it is, and follows the promise that the callback returns.
  template <std::derived_from<Object> Owner, class F>
  auto ContinueWith(Owner* owner, F onComplete) const {
    auto bound = Detail::BoundTo(owner, std::move(onComplete));
    return IPromise<typename decltype(bound())::ResultType>(
        core.Attach(owner, [bound](const Base&, const Base& next) mutable { next.Follow(bound().core); }));
  }

  // The same for callbacks that capture nothing that can die first.
  template <class F>
  auto Then(F onResolved) const {
    return Then(Detail::kNoOwner, std::move(onResolved));
  }
  template <class F, class G>
  requires std::is_class_v<F>
  auto Then(F onResolved, G onRejected) const {
    return Then(Detail::kNoOwner, std::move(onResolved), std::move(onRejected));
  }
  template <class G>
  auto Catch(G onRejected) const {
    return Catch(Detail::kNoOwner, std::move(onRejected));
  }
  template <class F>
  IPromise Finally(F onComplete) const {
    return Finally(Detail::kNoOwner, std::move(onComplete));
  }
  template <class F>
  auto ContinueWith(F onComplete) const {
    return ContinueWith(Detail::kNoOwner, std::move(onComplete));
  }

 protected:
  Base core;

 private:
  template <class U>
  friend class IPromise;
  template <class U>
  friend class Promise;

  template <class F>
  static auto CallWithResult(F& function, [[maybe_unused]] const Base& resolved) {
    if constexpr (std::is_void_v<T>) {
      return function();
    } else {
      return Detail::CallWithOrWithout(function, *static_cast<const T*>(resolved.Result().get()));
    }
  }

  template <class Owner, class F>
  using ResultOf = decltype(CallWithResult(
      std::declval<decltype(Detail::BoundTo(std::declval<Owner*>(), std::declval<F>()))&>(), Base()));

  // Settles `next`, a promise of U, with what the call returns.
  template <class U, class Call>
  static void Deliver(const Base& next, Call call) {
    using R = decltype(call());
    if constexpr (std::is_void_v<R>) {
      call();
      next.Resolve();
    } else if constexpr (Detail::Outcome<R>::kIsPromise) {
      static_assert(std::is_void_v<typename R::ResultType> || std::same_as<typename R::ResultType, U>);
      next.Follow(call().core);
    } else {
      next.Resolve(std::make_shared<U>(call()));
    }
  }

  template <class Owner, class F, class G, bool Handled>
  auto Then(Owner* owner, F onResolved, G onRejected, std::bool_constant<Handled>) const {
    using U = typename Detail::Outcome<ResultOf<Owner, F>>::Type;
    return IPromise<U>(core.Attach(owner, [resolved = Detail::BoundTo(owner, std::move(onResolved)),
                                           rejected = Detail::BoundTo(owner, std::move(onRejected))](
                                              const Base& source, const Base& next) mutable {
      const auto recover = [&] { return Detail::CallWithOrWithout(rejected, source.Exception()); };
      if (source.CurrentState() == Base::State::Resolved) {
        Deliver<U>(next, [&] { return CallWithResult(resolved, source); });
      } else if constexpr (Handled || !std::is_void_v<decltype(recover())>) {
        static_assert(std::is_void_v<U> || !std::is_void_v<typename Detail::Outcome<decltype(recover())>::Type>);
        Deliver<U>(next, recover);
      } else {
        recover();
        next.SettleAs(source);
      }
    }));
  }
};

// Settling one twice throws std::logic_error.
template <class T = void>
class Promise : public IPromise<T> {
  using Base = Detail::PromiseBase;
  using Held = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

 public:
  Promise() : IPromise<T>(Base::Pending()) {}

  // Calls resolver(resolve, reject) at once. Its exception is logged and rejects the promise.
  template <class Resolver>
  requires(!std::derived_from<Resolver, IPromise<T>>) explicit Promise(Resolver resolver) : Promise() {
    this->core.Attempt([&] {
      resolver([self = *this](auto... value) { self.Resolve(std::move(value)...); },
               [self = *this](auto exception) { self.Reject(std::move(exception)); });
    });
  }

  static IPromise<T> Resolved() requires std::is_void_v<T> { return Resolved(Held()); }
  static IPromise<T> Resolved(Held value) {
    const Promise promise;
    promise.Resolve(std::move(value));
    return promise;
  }

  template <class Exception>
  static IPromise<T> Rejected(Exception exception) {
    const Promise promise;
    promise.Reject(std::move(exception));
    return promise;
  }

  // Resolves when all have, with their values in the order of the inputs. The first rejection wins.
  static auto All(const std::vector<IPromise<T>>& promises) {
    std::vector<Base> inputs;
    for (const IPromise<T>& promise : promises) inputs.push_back(promise.core);
    if constexpr (std::is_void_v<T>) {
      return IPromise<>(Base::All(inputs));
    } else {
      const auto results = std::make_shared<std::vector<T>>(inputs.size());
      const auto collect = [results](std::size_t index, const Base& input) {
        (*results)[index] = *static_cast<const T*>(input.Result().get());
      };
      return IPromise<std::vector<T>>(Base::All(inputs, collect, results));
    }
  }

  void Resolve() const requires std::is_void_v<T> { this->core.Resolve(); }
  void Resolve(Held value) const { this->core.Resolve(std::make_shared<Held>(std::move(value))); }

  void Reject(std::exception_ptr exception) const { this->core.Reject(std::move(exception)); }
  template <std::derived_from<std::exception> Exception>
  void Reject(Exception exception) const {
    Reject(std::make_exception_ptr(std::move(exception)));
  }
};

// Settles at the start of the frame after the task has ended. A fault rejects with an AggregateException.
template <class T>
IPromise<T> ToPromise(const Task<T>& task) {
  const auto core = Detail::PromiseBase::Pending();
  task.ContinueWith([core](const Task<T>& ended) {
    if (!ended.Succeeded()) return core.RejectFor(ended);
    core.Resolve(std::make_shared<typename Task<T>::Value>(ended.Result()));
  });
  return IPromise<T>(core);
}

}  // namespace Orvane::Backend
