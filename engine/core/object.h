// Identity and lifetime. Whatever others refer to without owning it derives from Object, and they hold a Handle to
// it: a handle tests false once its target is gone, and using it then throws instead of touching freed memory.
// Main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/counted.h"

namespace Orvane {

// The parameter of a class's Describe(); see engine/core/types/type.h.
template <class T>
class Type;

// Tells whether an object still exists, and outlives it. An empty token watches nothing and is not alive.
class LifeToken {
 public:
  bool Alive() const { return state && state->alive; }
  bool Expired() const { return state && !state->alive; }
  bool operator==(const LifeToken&) const = default;

 private:
  friend class Object;
  struct State : Detail::Counted {
    bool alive = true;
  };
  Detail::CountedPtr<State> state;
};

class Object {
 public:
  Object() = default;
  // A copy is another object: handles and callbacks stay with the original.
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  const LifeToken& Life() const;

 protected:
  // Makes handles and callbacks treat the object as gone before its memory is.
  void Expire();

 private:
  mutable LifeToken life;
};

class EmptyHandleError : public std::logic_error {
 public:
  using logic_error::logic_error;
};

namespace Detail {
[[noreturn]] void ThrowEmptyHandle(bool expired);
const LifeToken& LifeOf(const Object* object);
}  // namespace Detail

// T is an Object, or an interface that an Object implements. It may be incomplete wherever no handle is made from
// a pointer.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target(target) {
    if (!target) return;
    if constexpr (std::derived_from<T, Object>) {
      life = static_cast<const Object*>(target)->Life();
    } else {
      life = Detail::LifeOf(dynamic_cast<const Object*>(target));
    }
  }
  template <class U>
  requires std::convertible_to<U*, T*> Handle(const std::shared_ptr<U>& owner) : Handle(owner.get()) {}
  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : target(other.Get()), life(other.life) {}

  // Null when the handle is empty or its target is gone.
  T* Get() const { return life.Alive() ? target : nullptr; }
  explicit operator bool() const { return life.Alive(); }

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!life.Alive()) Detail::ThrowEmptyHandle(life.Expired());
    return *target;
  }

  // Empty when the target is not a U.
  template <class U>
  Handle<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  friend class Handle;

  T* target = nullptr;
  LifeToken life;
};

}  // namespace Orvane
