#include "backend/foundation/utility/observable.h"

#include "engine/core/log.h"
#include "engine/core/types/type_info.h"

namespace Orvane::Backend {

void Observable<void>::Subscribe(Subscriber callback) {
  std::erase_if(callbacks, [](const Subscriber& old) { return !old; });
  std::erase_if(once, [](const Subscriber& old) { return !old; });
  if (std::ranges::find(callbacks, callback) == callbacks.end()) callbacks.push_back(std::move(callback));
}

void Observable<void>::SubscribeOnce(Subscriber callback) {
  Subscribe(callback);
  once.push_back(std::move(callback));
}

void Observable<void>::Unsubscribe(const Subscriber& callback) {
  std::erase(callbacks, callback);
  std::erase(once, callback);
}

std::size_t Observable<void>::SubscriberCount() const { return callbacks.size(); }

void Observable<void>::Clear() {
  std::exchange(callbacks, {});
  std::exchange(once, {});
}

void Observable<void>::Notify() {
  const std::type_info& type = typeid(*this);
  const LifeToken life = presence.Life();
  const std::vector<Subscriber> onceAtStart = once;
  for (const Subscriber& callback : std::vector(callbacks)) {
    if (life.Expired()) return;
    if (std::ranges::find(onceAtStart, callback) != onceAtStart.end()) {
      // A nested notification may have had it already.
      const auto single = std::ranges::find(once, callback);
      if (single == once.end()) continue;
      once.erase(single);
      std::erase(callbacks, callback);
    }
    try {
      callback(*this);
    } catch (...) {
      Log::Error("Exception while notifying listeners of `{0}`:", NameOf(type));
      Log::Error(Log::MessageOf(std::current_exception()));
    }
  }
}

}  // namespace Orvane::Backend
