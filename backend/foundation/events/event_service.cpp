#include "backend/foundation/events/event_service.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "backend/foundation/events/event_service_config.h"
#include "backend/foundation/utility/pool.h"
#include "engine/core/types/type.h"

namespace Orvane::Backend {

ORVANE_TYPE(IGameEvent);
void IGameEvent::Describe(Type<IGameEvent>&) {}

ORVANE_TYPE(EventServiceConfig);

ORVANE_TYPE(EventService);
void EventService::Describe(Type<EventService>& type) { type.Implements<IEventService>(); }

// The listeners and the spare events of one class. Removals hand the listeners back, because letting go of what a
// handler captured can run destructors that use the bus.
class EventService::EventState {
 public:
  void Add(Listener listener) {
    if (std::ranges::find(handlers, listener) == handlers.end()) handlers.push_back(std::move(listener));
  }

  void RemoveIf(FunctionRef<bool(const Listener&)> doomed, std::vector<Listener>& removed) {
    for (std::size_t index = handlers.size(); index-- > 0;) {
      if (doomed(handlers[index])) removed.push_back(Take(index));
    }
  }

  void Dispatch(IGameEvent& event) {
    dispatchCount = handlers.size();
    dispatchIndex = 0;
    while (dispatchIndex < dispatchCount) {
      const Listener& listener = handlers[dispatchIndex++];
      if (listener.owner.Expired()) [[unlikely]] {
        Take(dispatchIndex - 1);
      } else {
        listener.handler(event);
      }
    }
  }

  Pool<IGameEvent> eventPool;

 private:
  Listener Take(std::size_t index) {
    Listener taken = std::move(handlers[index]);
    handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(index));
    if (index < dispatchCount) --dispatchCount;
    if (index < dispatchIndex) --dispatchIndex;
    return taken;
  }

  std::vector<Listener> handlers;
  // Shared by nested passes, which is how an inner one ends the outer.
  std::size_t dispatchIndex = 0;
  std::size_t dispatchCount = 0;
};

// Keyed by address: the game is one executable, and hashing a type's name costs more than a whole raise. Entries are
// never erased, so a running pass can rely on its own.
struct EventService::States : std::unordered_map<const std::type_info*, EventState> {};

EventService::EventService() : states(std::make_unique<States>()) {}

// What the handlers and pooled events keep alive must find the bus gone, not half destroyed.
EventService::~EventService() { Expire(); }

void EventService::Add(const std::type_info& eventType, Listener listener) {
  EventState& state = (*states)[&eventType];
  std::vector<Listener> removed;
  state.RemoveIf([](const Listener& old) { return old.owner.Expired(); }, removed);
  state.Add(std::move(listener));
}

void EventService::Remove(const std::type_info& eventType, const Listener& listener) {
  std::vector<Listener> removed;
  (*states)[&eventType].RemoveIf([&](const Listener& old) { return old == listener; }, removed);
}

void EventService::RemoveListeners(const Object* owner) {
  const LifeToken& life = Orvane::Detail::LifeOf(owner);
  std::vector<Listener> removed;
  for (auto& [eventType, state] : *states) {
    state.RemoveIf([&](const Listener& old) { return old.owner == life || old.owner.Expired(); }, removed);
  }
}

void EventService::Raise(IGameEvent& event) {
  if (const auto found = states->find(&typeid(event)); found != states->end()) found->second.Dispatch(event);
}

void EventService::RaisePooled(const std::type_info& eventType, EventMaker make,
                               FunctionRef<void(IGameEvent&)> initializer) {
  EventState& state = (*states)[&eventType];
  const auto event = state.eventPool.GetResource(make);
  initializer(*event);
  state.Dispatch(*event);
}

}  // namespace Orvane::Backend
