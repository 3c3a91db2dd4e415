/*
 * Keeps the list of events that the tab can replay and shows the view while that list is not
 * empty. The hub's entries drive it: an added entry is looked up by key in the live event service
 * and held if its event runs, and a removed entry takes its event out. A press walks the list by
 * raising one ShowLiveEventNotificationEvent at a time, with ShowNext as the continuation that
 * asks for the next.
 */
#include "game/features/live_events/live_events_lobby_tab_view.h"

#include <algorithm>

#include "backend/foundation/events/event_service.h"
#include "engine/core/types/type.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "game/features/live_events/live_event_notification_view.h"
#include "game/features/live_events/live_event_service.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(LiveEventsLobbyTabView);
void LiveEventsLobbyTabView::Describe(Type<LiveEventsLobbyTabView>& type) {
  type.Base<OVBehaviour>()
      .Inject(&LiveEventsLobbyTabView::model)
      .Inject(&LiveEventsLobbyTabView::liveEventService)
      .Field("view", &LiveEventsLobbyTabView::view)
      .Field("button", &LiveEventsLobbyTabView::button)
      .Method("Click", &LiveEventsLobbyTabView::Click);
}

void LiveEventsLobbyTabView::HandleStarted() {
  eventService->AddListener<LiveEventNotificationShownEvent>(this, [this] { SetNotificationShowing(true); });
  eventService->AddListener<LiveEventNotificationClosedEvent>(this, [this] { SetNotificationShowing(false); });
  model->EntryAdded += {this, &LiveEventsLobbyTabView::OnEntryAdded};
  model->EntryRemoved += {this, &LiveEventsLobbyTabView::OnEntryRemoved};
  // Entries made before the view listened raise no EntryAdded for it, so they go through the same
  // handler here. The loop runs over a copy and does not depend on the model's list staying
  // unchanged.
  for (const EventHubEntry& entry : std::vector(model->Entries())) OnEntryAdded(entry);
  UpdateView();
}

void LiveEventsLobbyTabView::HandleDestroyed() {
  if (model) {
    model->EntryAdded -= {this, &LiveEventsLobbyTabView::OnEntryAdded};
    model->EntryRemoved -= {this, &LiveEventsLobbyTabView::OnEntryRemoved};
  }
  OVBehaviour::HandleDestroyed();
}

void LiveEventsLobbyTabView::OnEntryAdded(const EventHubEntry& entry) {
  if (entry.type == EventHubEntryType::Event) {
    const LiveEventPointer event = liveEventService->FindEvent(entry.key);
    // The hub also lists events that have not started, and those must not open the tab. An event
    // already held is not added again, or a press would show it twice.
    if (event && event->IsActiveAt(GetWorld().GetClock().UnixSeconds()) &&
        std::ranges::count(currentEvents, event) == 0) {
      currentEvents.push_back(event);
    }
  }
  UpdateView();
}

void LiveEventsLobbyTabView::OnEntryRemoved(const EventHubEntry& entry) {
  if (entry.type != EventHubEntryType::Event) return;
  const LiveEventPointer event = liveEventService->FindEvent(entry.key);
  // By key too: the cache may no longer hold an event that ended with the old schedule.
  const auto removed = std::erase_if(
      currentEvents, [&](const LiveEventPointer& held) { return held == event || held->Key() == entry.key; });
  if (removed > 0) UpdateView();
}

void LiveEventsLobbyTabView::SetNotificationShowing(bool showing) {
  notificationCurrentlyShowing = showing;
  if (button) button->SetInteractable(!notificationCurrentlyShowing);
}

void LiveEventsLobbyTabView::UpdateView() {
  if (view) view->SetActive(!currentEvents.empty());
}

void LiveEventsLobbyTabView::Click() {
  currentCycleIndex = 0;
  ShowNext();
}

void LiveEventsLobbyTabView::ShowNext() {
  if (currentCycleIndex >= currentEvents.size()) return;
  ShowLiveEventNotificationEvent event;
  // The index moves on before the event is raised, so a continuation called at once already finds
  // the next one. With two events the press shows 0, its continuation 1, and the third call stops
  // at 2.
  event.data = currentEvents[currentCycleIndex++];
  event.continuation = {this, &LiveEventsLobbyTabView::ShowNext};
  eventService->Raise(event);
}

}  // namespace Orvane::Solitaire
