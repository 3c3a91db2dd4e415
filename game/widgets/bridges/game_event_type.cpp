/*
 * Turns an event's name from content into its registered class, looked up anew at each raise or
 * listen.
 */
#include "game/widgets/bridges/game_event_type.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/types/serialization.h"

namespace Orvane::Solitaire {

namespace {

const TypeInfo* FindEvent(const std::string& name) {
  // Null for an unknown name and equally for a known type that is no game event.
  const TypeInfo* type = TypeInfo::Find(name);
  return type && type->Is<Backend::IGameEvent>() ? type : nullptr;
}

bool ReadName(GameEventType& self, const Json& json, ReadContext& context) {
  if (!json.is_string()) return false;
  self.name = json.get<std::string>();
  // Only content is held to this check; elsewhere an unknown name is read as it stands, and Raise
  // or Listen logs it when used.
  if (context.IsContent() && !FindEvent(self.name)) throw DataError("no event is registered as '" + self.name + "'");
  return true;
}

}  // namespace

void GameEventType::Describe(Type<GameEventType>& type) {
  type.Field("name", &GameEventType::name).Shorthand(&ReadName);
}

void GameEventType::Raise(Backend::IEventService& events) const {
  const TypeInfo* type = FindEvent(name);
  // Raising asks more of the class than listening does: an instance has to be created here, while
  // Listen needs just the type's id.
  if (!type || !type->CanCreate()) return Log::Error("'{}' is not an event that can be raised by name", name);
  events.Raise(*type->Create<Backend::IGameEvent>());
}

void GameEventType::Listen(Backend::IEventService& events, const Object* owner,
                           Backend::GenericEventHandler handler) const {
  const TypeInfo* type = FindEvent(name);
  if (!type) return Log::Error("'{}' is not an event", name);
  events.AddListener(owner, type->Id(), std::move(handler));
}

}  // namespace Orvane::Solitaire
