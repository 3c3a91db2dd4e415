// The event hub: the one list of what waits for the player, the inbox's rewards and the live events that run now or
// soon. Others register and withdraw entries through two game events; the hub's button, its popup and the lobby's event
// tab read the list. One model is made at the start and lives for the whole run.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "backend/foundation/events/game_event.h"
#include "backend/services/asset/asset_reference.h"
#include "engine/core/callback.h"

namespace Orvane::Backend {
class IEventService;
}

namespace Orvane::Solitaire {

class LiveEventData;

// Also the page of the hub's popup that shows the entry.
enum class EventHubEntryType { Reward = 0, Event = 1 };

struct EventHubEntry {
  // A reward's inbox key, or a live event's key.
  std::string key;
  EventHubEntryType type = EventHubEntryType::Reward;
  // The template of the element that shows the entry; may name nothing.
  Backend::AssetReference asset;
  // Unix seconds: a reward's collect time or an event's start. A reward counts as available from then on.
  std::int32_t sortValue = 0;
};

// Replaces any entry of the same key.
struct RegisterEventHubEntryEvent : Backend::IGameEvent {
  std::string key;
  std::int32_t sortValue = 0;
  EventHubEntryType type = EventHubEntryType::Reward;
  Backend::AssetReference asset;
};

struct RemoveEventHubEntryEvent : Backend::IGameEvent {
  std::string key;
};

// Opens the hub's popup.
struct ShowEventHubEvent : Backend::IGameEvent {};

// Asks the open hub to show a live event's notification, which counts down to the event's end when it knows the event.
struct ShowEventNotificationEvent : Backend::IGameEvent {
  Backend::AssetReference templateAsset;
  std::shared_ptr<const LiveEventData> event;
};

// "name#guid" as the server and the inbox's records write it. Any other text, an empty one too, names nothing, and
// loading it fails in the ordinary way.
Backend::AssetReference AssetFromText(std::string_view text);

// On the root of an element template that wants to know its entry.
class IEventHubItem {
 public:
  virtual ~IEventHubItem() = default;
  virtual void Initialize(const EventHubEntry& entry) = 0;
};

class EventHubModel final : public Object {
 public:
  static void Describe(Type<EventHubModel>& type);

  explicit EventHubModel(Backend::IEventService& eventService);

  // By rising sort value; equals in no particular order.
  const std::vector<EventHubEntry>& Entries() const { return entries; }
  int Count() const { return static_cast<int>(entries.size()); }

  // After the list has changed. A subscriber that goes before the model takes itself out.
  Event<const EventHubEntry&> EntryAdded;
  Event<const EventHubEntry&> EntryRemoved;

 private:
  void OnRegisterEventHubEntry(const RegisterEventHubEntryEvent& event);
  void OnRemoveEventHubEntry(const RemoveEventHubEntryEvent& event) { RemoveEntry(event.key); }
  void RemoveEntry(const std::string& key);

  std::vector<EventHubEntry> entries;
  // The keys of the entries, which are unique.
  std::set<std::string> lookup;
};

}  // namespace Orvane::Solitaire
