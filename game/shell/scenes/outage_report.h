#pragma once

#include "engine/core/routine.h"

namespace Orvane::Backend {
class IEventService;
class IPersistentObject;
}  // namespace Orvane::Backend

namespace Orvane::Sdk {
class IReachability;
}

namespace Orvane::Solitaire {

// For whoever keeps the player waiting for a record: until it is connected, each outage raises one
// CheckConnectivityEvent, so that the player is told what the wait is for. The three must outlive the routine.
Routine ReportOutagesUntilConnected(const Backend::IPersistentObject& record, Sdk::IReachability& reachability,
                                    Backend::IEventService& events);

}  // namespace Orvane::Solitaire
