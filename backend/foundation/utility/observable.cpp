#include "backend/foundation/utility/observable.h"

#include "engine/core/log.h"
#include "engine/core/types/type_info.h"

namespace Orvane::Backend {

void Observable<void>::Subscribe(Subscriber callback) {
  std::erase_if(callbacks, [](const Subscriber& old) { return !old; });
  if (std::ranges::find(callbacks, callback) == callbacks.end()) callbacks.push_back(std::move(callback));
}

void Observable<void>::Unsubscribe(const Subscriber& callback) { std::erase(callbacks, Subscriber(callback)); }

void Observable<void>::Clear() { std::exchange(callbacks, {}); }

void Observable<void>::Notify() {
  const std::type_info& type = typeid(*this);
  const LifeToken life = presence.Life();
  for (const Subscriber& callback : std::vector(callbacks)) {
    if (life.Expired()) return;
    try {
      callback(*this);
    } catch (...) {
      Log::Error("Exception while notifying listeners of `{0}`:", NameOf(type));
      Log::Error(Log::MessageOf(std::current_exception()));
    }
  }
}

}  // namespace Orvane::Backend
