/*
 * Passes events to the vendor's analytics interface and turns its result code into a promise that
 * is already settled on return.
 */
#include "backend/services/analytics/analytics_adapter.h"

#include "engine/core/log.h"
#include "engine/core/types/type.h"
#include "sdk/analytics.h"

namespace Orvane::Backend {

ORVANE_TYPE(EngineAnalyticsAdapter);
void EngineAnalyticsAdapter::Describe(Type<EngineAnalyticsAdapter>& type) {
  type.Implements<IAnalyticsAdapter>().Inject(&EngineAnalyticsAdapter::analytics);
}

IPromise<> EngineAnalyticsAdapter::LogEvent(const std::string& eventName, const Json& data) {
  const Sdk::AnalyticsResult result = analytics->CustomEvent(eventName, data);
  // This branch goes on to the resolved promise below, so the warning is the only trace that the
  // caller's event was throttled.
  if (result == Sdk::AnalyticsResult::TooManyRequests) {
    Log::Warning("The analytics message '{}' was throttled: {}", eventName, EnumName(result));
  } else if (result != Sdk::AnalyticsResult::Ok) {
    // Returned as a rejection instead of thrown, so it reaches the caller's Catch().
    return Promise<>::Rejected(
        std::runtime_error(fmt::format("EngineAnalyticsAdapter could not send '{}': {}", eventName, EnumName(result))));
  }
  return Promise<>::Resolved();
}

}  // namespace Orvane::Backend
