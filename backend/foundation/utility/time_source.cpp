/*
 * Registers the engine's time source under its interface and has the clock that it reads injected.
 */
#include "backend/foundation/utility/time_source.h"

#include "engine/core/types/type.h"

namespace Orvane::Backend {

ORVANE_TYPE(EngineTimeSource);
void EngineTimeSource::Describe(Type<EngineTimeSource>& type) {
  type.Implements<ITimeSource>().Inject(&EngineTimeSource::clock);
}

}  // namespace Orvane::Backend
