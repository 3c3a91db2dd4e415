/*
 * Holds a count for each item type. Adding and consuming work out the new count, raise an event
 * that carries it, and leave the storing and saving to SetValue().
 */
#include "game/shell/player/inventory_data.h"

#include "backend/foundation/events/event_service.h"
#include "backend/foundation/mapper/type_inspector.h"
#include "backend/foundation/utility/extensions.h"
#include "game/shell/events/economy_events.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(InventoryData);
void InventoryData::Describe(Type<InventoryData>& type) {
  type.Base<AbstractPersistentObject>().Inject(&InventoryData::eventService);
  type.Field("items", &InventoryData::items).Key("i").Mark(Backend::kCounter);
}

int InventoryData::GetItemQuantity(InventoryItemType type) const { return Backend::GetOrDefault(items, type); }

// With 2 held, adding 3 raises the event with 3 and 5, then stores 5.
void InventoryData::AddItems(InventoryItemType type, int quantity) {
  const int count = GetItemQuantity(type) + quantity;
  eventService->Raise(GainPremiumCurrencyEvent(EnumName(type), quantity, count));
  SetValue(type, count);
}

void InventoryData::ConsumeItem(InventoryItemType type) {
  // This looks for an entry, not for a positive count: a type that was used up stays in the map
  // with 0.
  if (!items.contains(type)) return;
  const int count = GetItemQuantity(type) - 1;
  eventService->Raise(SpendPremiumCurrencyEvent(EnumName(type), 1, count));
  SetValue(type, count);
}

void InventoryData::SetValue(InventoryItemType item, int quantity) {
  items[item] = quantity;
  Save();
}

}  // namespace Orvane::Solitaire
