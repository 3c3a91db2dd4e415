/*
 * Keeps the player's inbox items in a saved map and mirrors each change to the event hub by
 * raising events. Changes to stored items are saved, observers are notified, and the hub gets a
 * register or remove event. Connect merges the buffer into the map and announces all items;
 * Disconnect and Reset withdraw them again.
 */
#include "game/features/hub/inbox_data.h"

#include "backend/foundation/events/event_service.h"
#include "game/features/hub/event_hub_model.h"

namespace Orvane::Solitaire {

void InboxData::Item::Describe(Type<Item>& type) {
  type.Field("key", &Item::key).Key("k");
  type.Field("asset", &Item::asset).Key("a");
  type.Field("timestamp", &Item::timestamp).Key("t");
  type.Field("items", &Item::items).Key("i");
}

ORVANE_TYPE(InboxData);
void InboxData::Describe(Type<InboxData>& type) {
  type.Base<AbstractPersistentObject>().Inject(&InboxData::eventService);
  type.Field("items", &InboxData::items).Key("i");
}

void InboxData::AddItem(const std::string& key, const Backend::AssetReference& asset, std::int64_t timestamp,
                        std::span<const Backend::Reward> attachedItems) {
  Item item{key, asset ? asset.ToString() : std::string(), timestamp, {attachedItems.begin(), attachedItems.end()}};
  if (!Connected().Value()) {
    // The first buffered item of a key wins, as with stored ones.
    buffer.try_emplace(key, std::move(item));
    return;
  }
  if (items.contains(key)) return;
  // The local item has been moved from, so registration reads the stored one. A map keeps this
  // reference valid while other items are inserted.
  const Item& stored = items.emplace(key, std::move(item)).first->second;
  Save();
  Notify();
  Register(stored);
}

void InboxData::RemoveItem(const std::string& key) {
  // An item that is only buffered has neither been saved nor shown in the hub, so dropping it from
  // the buffer is enough.
  if (items.erase(key) == 0) {
    buffer.erase(key);
    return;
  }
  Withdraw(key);
  Save();
  Notify();
}

// Buffered items are not looked at, so their keys give 0 until Connect has merged them.
std::int64_t InboxData::GetTimestamp(const std::string& key) const {
  const auto found = items.find(key);
  return found != items.end() ? found->second.timestamp : 0;
}

std::vector<Backend::Reward> InboxData::GetAttachedItems(const std::string& key) const {
  const auto found = items.find(key);
  return found != items.end() ? found->second.items : std::vector<Backend::Reward>();
}

void InboxData::Connect() {
  // Noted before the exchange below empties the buffer; without it, the save after the merge would
  // be skipped.
  const bool merged = !buffer.empty();
  for (auto& [key, item] : std::exchange(buffer, {})) items.insert_or_assign(key, std::move(item));
  // Connected first: a save before that would wait for the next delivery.
  IPersistentObject::Connect();
  if (merged) {
    Save();
    Notify();
  }
  // A copy, since a listener may add or remove items.
  for (const auto& [key, item] : std::map(items)) Register(item);
}

void InboxData::Disconnect() {
  // The items stay in the map; only their hub entries go.
  for (const auto& [key, item] : std::map(items)) Withdraw(key);
  IPersistentObject::Disconnect();
}

void InboxData::Reset() {
  // The keys are needed for the withdrawals, so the map is cleared last.
  for (const auto& [key, item] : std::map(items)) Withdraw(key);
  items.clear();
}

void InboxData::Register(const Item& item) const {
  if (!eventService) return;
  eventService->Raise<RegisterEventHubEntryEvent>([&](RegisterEventHubEntryEvent& event) {
    event.key = item.key;
    event.type = EventHubEntryType::Reward;
    // An item with timestamp 0 sorts ahead of those with a later time.
    event.sortValue = static_cast<std::int32_t>(item.timestamp);
    event.asset = AssetFromText(item.asset);
  });
}

void InboxData::Withdraw(const std::string& key) const {
  if (eventService) eventService->Raise<RemoveEventHubEntryEvent>([&](auto& event) { event.key = key; });
}

}  // namespace Orvane::Solitaire
