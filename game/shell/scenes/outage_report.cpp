/*
 * Polls reachability twice a second until the record is connected, raising an event at each change
 * from online to offline.
 */
#include "game/shell/scenes/outage_report.h"

#include "backend/foundation/events/event_service.h"
#include "backend/services/storage/persistent_object.h"
#include "game/shell/events/app_events.h"
#include "sdk/cloud_app.h"

namespace Orvane::Solitaire {

Routine ReportOutagesUntilConnected(const Backend::IPersistentObject& record, Sdk::IReachability& reachability,
                                    Backend::IEventService& events) {
  constexpr double kSecondsBetweenChecks = 0.5;
  // Starting as online makes an offline first check count as an outage; staying offline raises
  // nothing more.
  for (bool online = true; !record.Connected();) {
    const bool wasOnline = std::exchange(online, reachability.IsOnline());
    if (wasOnline && !online) events.Raise(CheckConnectivityEvent(Callback<>()));
    co_yield WaitForRealSeconds{kSecondsBetweenChecks};
  }
}

}  // namespace Orvane::Solitaire
