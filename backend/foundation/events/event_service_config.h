// The asset that puts the event bus into the application's container.
#pragma once

#include "backend/foundation/events/event_service.h"
#include "backend/foundation/service/service_config.h"

namespace Orvane::Backend {

class EventServiceConfig final : public RemoteBackendServiceConfig<EventServiceConfig, EventService> {};

}  // namespace Orvane::Backend
