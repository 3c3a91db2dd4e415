/*
 * Registers both purchase events with the engine's type system.
 */
#include "backend/services/store/purchase_events.h"

#include "engine/core/types/type.h"

namespace Orvane::Backend {

ORVANE_TYPE(PurchaseFlowEvent);
ORVANE_TYPE(PurchaseCompleteEvent);

}  // namespace Orvane::Backend
