/*
 * Keeps a set of keys that the player has yet to notice, and sets the badge, the animator's flag
 * and the gift timer from it. HandleStarted fills the set from the model, the model's events then
 * add and remove keys, and Click empties it before raising the event that opens the hub. Each of
 * these changes goes through UpdateNotificationIcon, which looks for the nearest future reward to
 * wait for when the set is empty.
 */
#include "game/ui/hub/event_hub_button_view.h"

#include <algorithm>

#include "backend/foundation/events/event_service.h"
#include "engine/animation/animator.h"
#include "engine/core/types/type.h"
#include "engine/scene/world.h"
#include "game/features/live_events/live_event_service.h"
#include "game/shell/events/app_events.h"
#include "game/shell/scenes/scene_service.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(EventHubButtonView);
void EventHubButtonView::Describe(Type<EventHubButtonView>& type) {
  type.Base<OVBehaviour>()
      .Inject(&EventHubButtonView::sceneService)
      .Inject(&EventHubButtonView::liveEventService)
      .Inject(&EventHubButtonView::model)
      .Field("notificationIcon", &EventHubButtonView::notificationIcon)
      .Field("animator", &EventHubButtonView::animator)
      .Method("Click", &EventHubButtonView::Click);
}

std::int64_t EventHubButtonView::Now() const { return GetWorld().GetClock().UnixSeconds(); }

bool EventHubButtonView::IsEventActive(const EventHubEntry& entry) const {
  if (entry.type != EventHubEntryType::Event) return false;
  const LiveEventPointer event = liveEventService->FindEvent(entry.key);
  return event && event->IsActiveAt(Now());
}

bool EventHubButtonView::IsGiftAvailable(const EventHubEntry& entry) const {
  // The reward's sortValue is compared with Unix seconds: one of 1000 is still waiting at 999 and
  // available from 1000 on.
  return entry.type == EventHubEntryType::Reward && Now() >= entry.sortValue;
}

void EventHubButtonView::HandleStarted() {
  eventService->AddListener<SceneLoadedEvent>(this, &EventHubButtonView::OnSceneLoaded);
  model->EntryAdded += {this, &EventHubButtonView::OnEntryAdded};
  model->EntryRemoved += {this, &EventHubButtonView::OnEntryRemoved};
  for (const EventHubEntry& entry : model->Entries()) {
    if (IsEventActive(entry) || IsGiftAvailable(entry)) notableEvents.insert(entry.key);
  }
  UpdateNotificationIcon();
}

void EventHubButtonView::HandleDestroyed() {
  if (model) {
    model->EntryAdded -= {this, &EventHubButtonView::OnEntryAdded};
    model->EntryRemoved -= {this, &EventHubButtonView::OnEntryRemoved};
  }
  OVBehaviour::HandleDestroyed();
}

void EventHubButtonView::OnEntryAdded(const EventHubEntry& entry) {
  if (!IsEventActive(entry) && entry.type != EventHubEntryType::Reward) return;
  notableEvents.insert(entry.key);
  UpdateNotificationIcon();
}

void EventHubButtonView::OnEntryRemoved(const EventHubEntry& entry) {
  // A key that Click has already cleared erases nothing, so the icon and a running timer are left
  // as they are.
  if (notableEvents.erase(entry.key) > 0) UpdateNotificationIcon();
}

void EventHubButtonView::UpdateNotificationIcon() {
  const bool shown = !notableEvents.empty();
  if (notificationIcon) notificationIcon->SetActive(shown);
  if (animator) animator->SetBool("Active", shown);
  // Ends the previous timer before a new one is set, so that at most one runs however often this
  // is called.
  StopAllRoutines();
  if (!shown) SetupGiftTimer();
}

void EventHubButtonView::SetupGiftTimer() {
  const std::int64_t now = Now();
  const EventHubEntry* next = nullptr;
  for (const EventHubEntry& entry : model->Entries()) {
    if (entry.type != EventHubEntryType::Reward || entry.sortValue <= now) continue;
    // With now at 1000 and rewards at 900, 1600 and 1300, the first is skipped as already due,
    // 1600 gives way to 1300, and the timer runs for 300 seconds.
    if (!next || entry.sortValue < next->sortValue) next = &entry;
  }
  if (next) StartRoutine(GiftTimer(next->key, static_cast<double>(next->sortValue - now)));
}

// Takes the key by value, so that the coroutine has its own copy when it resumes, even if the
// entry has gone.
Routine EventHubButtonView::GiftTimer(std::string key, double seconds) {
  co_yield WaitForRealSeconds{seconds};
  notableEvents.insert(key);
  UpdateNotificationIcon();
}

void EventHubButtonView::Click() {
  notableEvents.clear();
  UpdateNotificationIcon();
  eventService->Raise<ShowEventHubEvent>();
}

void EventHubButtonView::OnSceneLoaded(const SceneLoadedEvent& event) {
  const std::optional<std::string>& previous = sceneService->PreviousScene();
  const bool entering = event.name.find("Level") != std::string::npos;
  const bool leaving = previous && previous->find("Level") != std::string::npos;
  // Going from one level to another takes neither branch, so the button stays hidden.
  if (entering && !leaving) {
    StopAllRoutines();
    Owner().SetActive(false);
  } else if (leaving && !entering) {
    Owner().SetActive(true);
    // Entering the level stopped the timer; with an empty set this starts it again for the time
    // that now remains.
    UpdateNotificationIcon();
  }
}

}  // namespace Orvane::Solitaire
