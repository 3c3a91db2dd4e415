// Callbacks that can be compared and that never reach a dead object.
//
//   button->onClick += {this, &Shop::Open};            // equal to any other {this, &Shop::Open}
//   load->OnSuccess({this, [this] { Show(); }});       // equal only to its copies
//
// Both are skipped once `this` is gone. A callable with no owner is accepted too, for one that captures nothing that
// can die before it. A callable may leave out all of the parameters. Main thread only.
#pragma once

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/member_pointer.h"
#include "engine/core/object.h"

namespace Orvane {

namespace Detail {

struct CallbackBlock : Counted {
  LifeToken owner;
  std::optional<MemberPointer> method;
};

template <class F, class... Args>
concept CallableWithOrWithout = std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>;

}  // namespace Detail

template <class Signature = void()>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
  requires(!std::is_same_v<F, Callback> && Detail::CallableWithOrWithout<F, Args...>) Callback(F function)
      : block(new BlockOf<F>(std::move(function))) {}

  template <class F>
  requires(!std::is_member_pointer_v<F> && Detail::CallableWithOrWithout<F, Args...>)
      Callback(const Object* owner, F function)
      : block(new BlockOf<F>(std::move(function))) {
    block->owner = Detail::LifeOf(owner);
  }

  template <class T, class M>
  requires(std::is_member_function_pointer_v<M> && (std::is_invocable_v<M, T*, Args...> || std::is_invocable_v<M, T*>))
      Callback(T* owner, M method)
      : Callback(static_cast<const Object*>(owner), [owner, method](Args... args) -> R {
          if constexpr (std::is_invocable_v<M, T*, Args...>) {
            return static_cast<R>((owner->*method)(std::forward<Args>(args)...));
          } else {
            return static_cast<R>((owner->*method)());
          }
        }) {
    block->method.emplace(method);
  }

  // Does nothing, and gives R{}, when empty or when the owner is gone. The call may destroy this very callback.
  R operator()(Args... args) const {
    if (!*this) return R();
    const auto running = block;
    return running->Call(std::forward<Args>(args)...);
  }

  // True when a call would reach something.
  explicit operator bool() const { return block && !block->owner.Expired(); }

  bool operator==(const Callback& other) const {
    return block == other.block || (block && other.block && block->method && block->method == other.block->method &&
                                    block->owner == other.block->owner);
  }

  // The method that the callback was made from, if it was.
  std::optional<Detail::MemberPointer> Method() const { return block ? block->method : std::nullopt; }

 private:
  struct Block : Detail::CallbackBlock {
    virtual R Call(Args... args) = 0;
  };

  template <class F>
  struct BlockOf final : Block {
    explicit BlockOf(F function) : function(std::move(function)) {}
    R Call([[maybe_unused]] Args... args) override {
      if constexpr (std::is_invocable_v<F&, Args...>) {
        return static_cast<R>(function(std::forward<Args>(args)...));
      } else {
        return static_cast<R>(function());
      }
    }
    F function;
  };

  Detail::CountedPtr<Block> block;
};

// An ordered list of handlers. One added twice runs twice, and removal takes the last equal one. Raising runs the
// handlers that were there when it began, so they may change or destroy the list; their exceptions pass through.
template <class... Args>
class Event {
 public:
  using Handler = Callback<void(Args...)>;

  void operator+=(Handler handler) {
    std::erase_if(handlers, [](const Handler& old) { return !old; });
    handlers.push_back(std::move(handler));
  }

  void operator-=(const Handler& handler) {
    const auto last = std::find(handlers.rbegin(), handlers.rend(), handler);
    if (last != handlers.rend()) handlers.erase(std::next(last).base());
  }

  void operator()(Args... args) const {
    if (handlers.size() == 1) return handlers.front()(args...);
    for (const Handler& handler : std::vector(handlers)) handler(args...);
  }

  void Clear() { std::exchange(handlers, {}); }
  bool Empty() const {
    return std::none_of(handlers.begin(), handlers.end(), [](const Handler& handler) { return bool(handler); });
  }

 private:
  std::vector<Handler> handlers;
};

}  // namespace Orvane
