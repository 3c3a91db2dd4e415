// The base of the components that use the event bus. Their listeners go when they are destroyed.
#pragma once

#include "backend/foundation/events/event_service.h"
#include "engine/scene/component.h"

namespace Orvane::Backend {

class OVBehaviour : public Component {
 public:
  static void Describe(Type<OVBehaviour>& type);

  // Removes the component at once; its object stays.
  void DestroyYourself() { DestroyImmediately(); }

 protected:
  // An override calls this too.
  void HandleDestroyed() override;

  // Empty in a component that was never injected.
  Handle<IEventService> eventService;
};

}  // namespace Orvane::Backend
