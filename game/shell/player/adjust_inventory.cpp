/*
 * Carries out one configured action for each listed item type, and remembers on the device which
 * types have had their one-time grant. Apply() reads that record once, updates its copy in the
 * loop, and writes and saves it at the end, while the inventory saves itself at every change.
 */
#include "game/shell/player/adjust_inventory.h"

#include "game/model/events/purchase_events.h"
#include "game/shell/player/player_service.h"

namespace Orvane::Solitaire {

namespace {

constexpr const char* kRewardedKey = "inventory_items_rewarded";

// Type value 3 gives 8. The modulo keeps the shift below the width of 64 bits, so values must stay
// under 64 to have a bit each.
std::uint64_t BitOf(InventoryItemType type) { return std::uint64_t{1} << (static_cast<unsigned>(type) % 64); }

}  // namespace

ORVANE_TYPE(AdjustInventory);
void AdjustInventory::Describe(Type<AdjustInventory>& type) {
  type.Base<OVBehaviour>()
      .Inject(&AdjustInventory::playerService)
      .Inject(&AdjustInventory::localData)
      .Field("action", &AdjustInventory::action)
      .Field("quantity", &AdjustInventory::quantity)
      .Field("inventoryTypes", &AdjustInventory::inventoryTypes)
      .Method("Apply", &AdjustInventory::Apply);
}

void AdjustInventory::Apply() {
  InventoryData& inventory = playerService->GetInventoryData();
  // No record yet reads as 0, so nothing counts as given.
  auto rewarded = static_cast<std::uint64_t>(localData->Value().Get<std::int64_t>(kRewardedKey));
  for (const InventoryItemType type : inventoryTypes) {
    switch (action) {
      case Action::AddQuantity:
        inventory.AddItems(type, quantity);
        break;
      case Action::SetQuantity:
        inventory.SetValue(type, quantity);
        break;
      case Action::AddQuantityOnce:
        if (!(rewarded & BitOf(type))) inventory.AddItems(type, quantity);
        // Marked inside the loop, so a type listed twice is still given once.
        rewarded |= BitOf(type);
        break;
    }
  }
  localData->Value().Set(kRewardedKey, static_cast<std::int64_t>(rewarded));
  localData->Save();
  eventService->Raise(InventoryAddedEvent());
}

}  // namespace Orvane::Solitaire
