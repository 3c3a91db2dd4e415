// A class of game event, named in content: `gameEventType: LevelFailedEvent`. The class needs its ORVANE_TYPE, and the
// content build refuses a name that is no event's. At run time such a name is logged, and nothing else happens.
#pragma once

#include <string>

#include "backend/foundation/events/event_service.h"

namespace Orvane::Solitaire {

struct GameEventType {
  static void Describe(Type<GameEventType>& type);

  // Raises a new instance with its defaults.
  void Raise(Backend::IEventService& events) const;
  void Listen(Backend::IEventService& events, const Object* owner, Backend::GenericEventHandler handler) const;

  std::string name;
};

}  // namespace Orvane::Solitaire
