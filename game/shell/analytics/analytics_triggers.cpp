/*
 * Sends the message set on a component, either on a call or once per event heard, in which case
 * the event goes along so that the message can read it. A component without a message sends
 * nothing.
 */
#include "game/shell/analytics/analytics_triggers.h"

#include "backend/services/analytics/analytics_service.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(AnalyticsTrigger);
void AnalyticsTrigger::Describe(Type<AnalyticsTrigger>& type) {
  type.Base<Component>()
      .Inject(&AnalyticsTrigger::analytics)
      .Field("message", &AnalyticsTrigger::message)
      .Field("triggerOnStart", &AnalyticsTrigger::triggerOnStart)
      .Method("Trigger", &AnalyticsTrigger::Trigger);
}

void AnalyticsTrigger::Trigger() {
  if (message) analytics->Send(*message);
}

void AnalyticsTrigger::HandleStarted() {
  if (triggerOnStart) Trigger();
}

ORVANE_TYPE(AnalyticsEventTrigger);
void AnalyticsEventTrigger::Describe(Type<AnalyticsEventTrigger>& type) {
  type.Base<OVBehaviour>()
      .Inject(&AnalyticsEventTrigger::analytics)
      .Field("message", &AnalyticsEventTrigger::message)
      .Field("eventTypeName", &AnalyticsEventTrigger::eventTypeName);
}

void AnalyticsEventTrigger::OnEvent(const Backend::IGameEvent& gameEvent) {
  if (message) analytics->Send(*message, &gameEvent);
}

void AnalyticsEventTrigger::HandleStarted() {
  // Events raised before this start are not reported. eventService is inherited, so Describe does
  // not inject it again.
  eventTypeName.Listen(*eventService, this, {this, [this](Backend::IGameEvent& event) { OnEvent(event); }});
}

}  // namespace Orvane::Solitaire
