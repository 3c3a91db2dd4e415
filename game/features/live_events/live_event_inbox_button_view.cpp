/*
 * Turns a hub entry's key into a live event and shows that event's state. Initialize looks the
 * event up and calls UpdateTag, which picks the paginator page and starts the countdown; enabling
 * the element runs UpdateTag again, so the page is worked out afresh from the world clock. Click
 * passes the event and its notification asset on in a raised event. ShowLiveEventCountdown is
 * shared with the other live event views.
 */
#include "game/features/live_events/live_event_inbox_button_view.h"

#include "backend/foundation/events/event_service.h"
#include "engine/core/types/type.h"
#include "engine/scene/world.h"
#include "game/features/live_events/live_event_service.h"
#include "game/widgets/layout/group_paginator.h"
#include "game/widgets/text/countdown_text.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(LiveEventInboxButtonView);
void LiveEventInboxButtonView::Describe(Type<LiveEventInboxButtonView>& type) {
  type.Base<OVBehaviour>()
      .Implements<IEventHubItem>()
      .Inject(&LiveEventInboxButtonView::liveEventService)
      .Field("paginator", &LiveEventInboxButtonView::paginator)
      .Field("countdown", &LiveEventInboxButtonView::countdown)
      .Field("endsFormat", &LiveEventInboxButtonView::endsFormat)
      .Field("startsFormat", &LiveEventInboxButtonView::startsFormat)
      .Method("Click", &LiveEventInboxButtonView::Click);
}

void LiveEventInboxButtonView::Initialize(const EventHubEntry& entry) {
  data = liveEventService->FindEvent(entry.key);
  UpdateTag();
}

void LiveEventInboxButtonView::UpdateTag() {
  // Enabling can come before Initialize, and FindEvent gives null for an unknown key; the element
  // then stays as it is.
  if (!data) return;
  const std::int64_t now = GetWorld().GetClock().UnixSeconds();
  const std::int64_t tomorrow = LocalMidnight(now) + 86400;
  // With the last midnight at 1000000, a coming event that starts at 1086399 gets page 1 and one
  // that starts at 1086400 gets page 2.
  const int page = data->IsActiveAt(now) ? 0 : data->StartTime() < tomorrow ? 1 : 2;
  if (paginator) paginator->SetPage(page);
  if (countdown) ShowLiveEventCountdown(*countdown, *data, now, endsFormat, startsFormat);
}

void LiveEventInboxButtonView::Click() {
  if (!data) return;
  eventService->Raise<ShowEventNotificationEvent>([&](ShowEventNotificationEvent& event) {
    event.templateAsset = AssetFromText(data->NotificationAsset());
    event.event = data;
  });
}

void ShowLiveEventCountdown(CountdownText& countdown, const LiveEventData& event, std::int64_t now,
                            const std::string& endsFormat, const std::string& startsFormat) {
  // The start itself counts as running: at now == StartTime the countdown already aims at the end.
  if (now < event.StartTime()) return countdown.CountDownTo(event.StartTime(), startsFormat);
  countdown.CountDownTo(event.EndTime(), endsFormat);
}

}  // namespace Orvane::Solitaire
