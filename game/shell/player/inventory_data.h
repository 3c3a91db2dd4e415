// The boosters and other items that the player holds, kept in the cloud database.
#pragma once

#include <map>

#include "backend/services/storage/persistent_object.h"
#include "game/model/powers/inventory_item_type.h"

namespace Orvane::Backend {
class IEventService;
}

namespace Orvane::Solitaire {

class InventoryData final : public Backend::AbstractPersistentObject<InventoryData> {
 public:
  static void Describe(Type<InventoryData>& type);

  int GetItemQuantity(InventoryItemType type) const;

  // These two raise their currency event first, so its listeners still read the old count here.
  void AddItems(InventoryItemType type, int quantity);
  // Ask IPlayerService::CanAfford() before: this would count below 0.
  void ConsumeItem(InventoryItemType type);
  // Without an event.
  void SetValue(InventoryItemType item, int quantity);

  void Reset() override { items.clear(); }

 private:
  Handle<Backend::IEventService> eventService;
  std::map<InventoryItemType, int> items;
};

}  // namespace Orvane::Solitaire
