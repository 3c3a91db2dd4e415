/*
 * Describes the abstract handler to the type system as an Asset that implements IPlacementHandler.
 */
#include "backend/services/placements/placement_handler.h"

#include "engine/core/types/type.h"

namespace Orvane::Backend {

ORVANE_TYPE(AbstractPlacementHandler);
void AbstractPlacementHandler::Describe(Type<AbstractPlacementHandler>& type) {
  type.Base<Asset>().Implements<IPlacementHandler>();
}

}  // namespace Orvane::Backend
