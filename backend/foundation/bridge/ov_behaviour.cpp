/*
 * Describes the component for injection and, on destruction, takes its listeners off the bus.
 */
#include "backend/foundation/bridge/ov_behaviour.h"

#include "engine/core/types/type.h"

namespace Orvane::Backend {

ORVANE_TYPE(OVBehaviour);
void OVBehaviour::Describe(Type<OVBehaviour>& type) {
  type.Base<Component>().Inject(&OVBehaviour::eventService).Method("DestroyYourself", &OVBehaviour::DestroyYourself);
}

void OVBehaviour::HandleDestroyed() {
  // A component that never got a bus can be destroyed too.
  if (eventService) eventService->RemoveListeners(this);
}

}  // namespace Orvane::Backend
