/*
 * Lets content raise a game event, run a list of calls when one arrives, or switch an object on or
 * off. The handlers take nothing from the event: that it came is all that counts.
 */
#include "game/widgets/bridges/event_bridges.h"

#include "engine/scene/scene_object.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(DispatchEvent);
void DispatchEvent::Describe(Type<DispatchEvent>& type) {
  type.Base<OVBehaviour>()
      .Field("gameEventType", &DispatchEvent::gameEventType)
      .Method("Dispatch", &DispatchEvent::Dispatch);
}

ORVANE_TYPE(InvokeEngineEventOnGameEvent);
void InvokeEngineEventOnGameEvent::Describe(Type<InvokeEngineEventOnGameEvent>& type) {
  type.Base<OVBehaviour>()
      .Field("gameEventType", &InvokeEngineEventOnGameEvent::gameEventType)
      .Field("engineEvent", &InvokeEngineEventOnGameEvent::engineEvent);
}

void InvokeEngineEventOnGameEvent::HandleStarted() {
  gameEventType.Listen(*eventService, this, [this] { engineEvent(); });
}

ORVANE_TYPE(SetActiveOnEvent);
void SetActiveOnEvent::Describe(Type<SetActiveOnEvent>& type) {
  type.Base<OVBehaviour>()
      .Field("gameEventType", &SetActiveOnEvent::gameEventType)
      .Field("active", &SetActiveOnEvent::active);
}

void SetActiveOnEvent::HandleCreated() {
  // Sets a fixed value rather than toggling, so a repeated event changes nothing more. Switching
  // both ways takes two components with different events.
  gameEventType.Listen(*eventService, this, [this] { Owner().SetActive(active); });
}

}  // namespace Orvane::Solitaire
