// A borrowed callable, for parameters that are called before the function returns. Never store one.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace Orvane {

template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)> {
 public:
  template <class F>
  requires(std::is_invocable_r_v<R, F&, Args...> && !std::is_same_v<std::remove_cvref_t<F>, FunctionRef>)
      FunctionRef(F&& function)
      : target(const_cast<void*>(static_cast<const void*>(std::addressof(function)))),
        call([](void* target, Args... args) -> R {
          return static_cast<R>((*static_cast<std::remove_reference_t<F>*>(target))(std::forward<Args>(args)...));
        }) {}

  R operator()(Args... args) const { return call(target, std::forward<Args>(args)...); }

 private:
  void* target;
  R (*call)(void*, Args...);
};

}  // namespace Orvane
