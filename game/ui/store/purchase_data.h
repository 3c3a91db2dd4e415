// The offers that the player has bought, in the cloud record "PurchaseData". An offer once bought is not shown again,
// and placement conditions can read the list.
#pragma once

#include <vector>

#include "backend/services/placements/placement_handler.h"
#include "backend/services/storage/persistent_object.h"

namespace Orvane::Solitaire {

class PurchaseData final : public Backend::AbstractPersistentObject<PurchaseData>,
                           public Backend::IPlacementDataSource {
 public:
  static void Describe(Type<PurchaseData>& type);

  bool HasPurchased(int id) const;
  // Saves and notifies when the id is new.
  void RecordPurchasedOffer(int id);

  void Reset() override { purchasedOffers.clear(); }

 private:
  // In the order bought, each once.
  std::vector<int> purchasedOffers;
};

}  // namespace Orvane::Solitaire
