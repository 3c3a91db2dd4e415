// The event bus. Raising calls the listeners of the event's exact class at once, in the order of registration.
//
//   events->AddListener<MatchEndEvent>(this, &Hud::OnMatchEnd);  // takes the event by reference, or nothing
//   events->Raise<MatchEndEvent>([&](MatchEndEvent& event) { event.won = true; });
//
// While a raise runs, a listener that is removed is no longer called and one that is added waits for the next raise.
// A nested raise of the same class ends the outer one, and so does an exception, which reaches the raiser. Listeners
// go when their owner does. Main thread only.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <typeinfo>

#include "backend/foundation/events/game_event.h"
#include "engine/core/callback.h"
#include "engine/core/function_ref.h"

namespace Orvane::Backend {

using GenericEventHandler = Callback<void(IGameEvent&)>;

class IEventService {
 public:
  virtual ~IEventService() = default;

  // A method of the owner, which is registered only once however often it is added, or a lambda, which only
  // RemoveListeners() takes out again.
  template <std::derived_from<IGameEvent> E, class Owner, class Handler>
  void AddListener(Owner* owner, Handler handler) {
    Add(typeid(E), ListenerOf<E>(owner, std::move(handler)));
  }
  template <std::derived_from<IGameEvent> E, class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void RemoveListener(Owner* owner, Method method) { Remove(typeid(E), ListenerOf<E>(owner, method)); }

  // For a class that is known only at run time, and for a handler that belongs to someone other than the owner.
  void AddListener(const Object* owner, const std::type_info& eventType, GenericEventHandler handler) {
    Add(eventType, {Orvane::Detail::LifeOf(owner), std::move(handler)});
  }
  void RemoveListener(const Object* owner, const std::type_info& eventType, GenericEventHandler handler) {
    Remove(eventType, {Orvane::Detail::LifeOf(owner), std::move(handler)});
  }

  virtual void RemoveListeners(const Object* owner) = 0;

  virtual void Raise(IGameEvent& event) = 0;
  void Raise(IGameEvent&& event) { Raise(event); }

  // These two reuse an event from a pool without resetting it: a field that the initializer leaves alone has the value
  // of an earlier raise. Listeners must not keep the event.
  template <std::derived_from<IGameEvent> E, std::invocable<E&> Initializer>
  void Raise(Initializer&& initializer) {
    RaisePooled(typeid(E), &Make<E>, [&](IGameEvent& event) { initializer(static_cast<E&>(event)); });
  }
  template <std::derived_from<IGameEvent> E>
  void Raise() {
    RaisePooled(typeid(E), &Make<E>, [](IGameEvent&) {});
  }

 protected:
  struct Listener {
    bool operator==(const Listener& other) const {
      return owner == other.owner && (method ? method == other.method : handler == other.handler);
    }

    LifeToken owner;
    GenericEventHandler handler;
    // Identifies a handler that had to be wrapped to get its event's own class.
    std::optional<Orvane::Detail::MemberPointer> method;
  };
  using EventMaker = std::unique_ptr<IGameEvent> (*)();

  virtual void Add(const std::type_info& eventType, Listener listener) = 0;
  virtual void Remove(const std::type_info& eventType, const Listener& listener) = 0;
  virtual void RaisePooled(const std::type_info& eventType, EventMaker make,
                           FunctionRef<void(IGameEvent&)> initializer) = 0;

 private:
  template <class E>
  static std::unique_ptr<IGameEvent> Make() {
    return std::make_unique<E>();
  }

  template <class E, class Owner, class Handler>
  static Listener ListenerOf(Owner* owner, Handler handler) {
    const LifeToken& life = Orvane::Detail::LifeOf(owner);
    if constexpr (!std::is_member_function_pointer_v<Handler>) {
      if constexpr (std::invocable<Handler&, E&>) {
        return {life, [handler = std::move(handler)](IGameEvent& event) mutable { handler(static_cast<E&>(event)); }};
      } else {
        return {life, std::move(handler)};
      }
    } else if constexpr (std::is_constructible_v<GenericEventHandler, Owner*, Handler>) {
      return {life, {owner, handler}};
    } else {
      return {life, [owner, handler](IGameEvent& event) { (owner->*handler)(static_cast<E&>(event)); },
              Orvane::Detail::MemberPointer(handler)};
    }
  }
};

class EventService final : public Object, public IEventService {
 public:
  static void Describe(Type<EventService>& type);

  EventService();
  ~EventService() override;

  using IEventService::Raise;
  void Raise(IGameEvent& event) override;
  void RemoveListeners(const Object* owner) override;

 private:
  class EventState;
  struct States;

  void Add(const std::type_info& eventType, Listener listener) override;
  void Remove(const std::type_info& eventType, const Listener& listener) override;
  void RaisePooled(const std::type_info& eventType, EventMaker make,
                   FunctionRef<void(IGameEvent&)> initializer) override;

  std::unique_ptr<States> states;
};

}  // namespace Orvane::Backend
