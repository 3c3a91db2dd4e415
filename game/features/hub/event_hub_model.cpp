/*
 * Turns register and remove events into a sorted list with unique keys, and tells subscribers of
 * each change. A registration runs through RemoveEntry first, so a replaced key is reported as
 * removed and then as added. The vector and the key set describe the same entries and have to
 * change together.
 */
#include "game/features/hub/event_hub_model.h"

#include <algorithm>

#include "backend/foundation/events/event_service.h"
#include "engine/core/types/type.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(RegisterEventHubEntryEvent);
ORVANE_TYPE(RemoveEventHubEntryEvent);
ORVANE_TYPE(ShowEventHubEvent);
ORVANE_TYPE(ShowEventNotificationEvent);

Backend::AssetReference AssetFromText(std::string_view text) {
  if (text.find('#') == std::string_view::npos) return {};
  return Backend::AssetReference::FromString(text);
}

ORVANE_TYPE(EventHubModel);
void EventHubModel::Describe(Type<EventHubModel>& type) { type.Constructor<Backend::IEventService&>(); }

EventHubModel::EventHubModel(Backend::IEventService& eventService) {
  eventService.AddListener<RegisterEventHubEntryEvent>(this, &EventHubModel::OnRegisterEventHubEntry);
  eventService.AddListener<RemoveEventHubEntryEvent>(this, &EventHubModel::OnRemoveEventHubEntry);
}

void EventHubModel::OnRegisterEventHubEntry(const RegisterEventHubEntryEvent& event) {
  // Copied first: the removal's subscribers may raise events of their own.
  const EventHubEntry entry{event.key, event.type, event.asset, event.sortValue};
  RemoveEntry(entry.key);
  lookup.insert(entry.key);
  entries.push_back(entry);
  // The sort is stable and the new entry starts at the back, so it lands behind those of equal
  // value: adding 20 to 10, 20, 30 puts it just before 30.
  std::ranges::stable_sort(entries, {}, &EventHubEntry::sortValue);
  EntryAdded(entry);
}

void EventHubModel::RemoveEntry(const std::string& key) {
  // The set answers for unknown keys, which end here without a callback. A key found in it has an
  // entry in the vector, so the search below needs no check for the end.
  if (lookup.erase(key) == 0) return;
  const auto found = std::ranges::find(entries, key, &EventHubEntry::key);
  // Erasing destroys the element, so subscribers are given this copy.
  const EventHubEntry removed = *found;
  entries.erase(found);
  EntryRemoved(removed);
}

}  // namespace Orvane::Solitaire
