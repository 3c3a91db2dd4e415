// Lets a button or an animation event hand out items, for instance in a tutorial.
#pragma once

#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "game/model/powers/inventory_item_type.h"
#include "game/shell/player/local_persistent_data.h"

namespace Orvane::Solitaire {

class IPlayerService;

class AdjustInventory final : public Backend::OVBehaviour {
 public:
  // Once means once for each type of item, account and device, whichever component gives it.
  enum class Action { AddQuantity, SetQuantity, AddQuantityOnce };

  static void Describe(Type<AdjustInventory>& type);

  void Apply();

  Action action = Action::AddQuantity;
  int quantity = 0;
  std::vector<InventoryItemType> inventoryTypes;

 private:
  Handle<IPlayerService> playerService;
  Handle<Backend::LocalStorage<LocalPersistentData>> localData;
};
ORVANE_ENUM(AdjustInventory::Action, AddQuantity, SetQuantity, AddQuantityOnce)

}  // namespace Orvane::Solitaire
