/*
 * Tells the listeners that the application quits, then lets go of them.
 */
#include "backend/foundation/bridge/engine_event_notifier.h"

#include "engine/core/types/type.h"

namespace Orvane::Backend {

ORVANE_TYPE(EngineEventNotifier);
void EngineEventNotifier::Describe(Type<EngineEventNotifier>& type) {
  type.Base<Component>().Implements<IEngineEventNotifier>();
}

void EngineEventNotifier::HandleApplicationQuit() {
  // Clearing first would leave nobody to hear this.
  applicationQuit();
  applicationPause.Clear();
  applicationQuit.Clear();
}

}  // namespace Orvane::Backend
