/*
 * Keeps a persistent list of offer ids, which is searched before each addition.
 */
#include "game/ui/store/purchase_data.h"

#include <algorithm>

namespace Orvane::Solitaire {

ORVANE_TYPE(PurchaseData);
void PurchaseData::Describe(Type<PurchaseData>& type) {
  type.Base<AbstractPersistentObject>()
      .Implements<Backend::IPlacementDataSource>()
      .Field("purchasedOffers", &PurchaseData::purchasedOffers)
      .Key("po");
}

bool PurchaseData::HasPurchased(int id) const { return std::ranges::count(purchasedOffers, id) > 0; }

void PurchaseData::RecordPurchasedOffer(int id) {
  if (HasPurchased(id)) return;
  purchasedOffers.push_back(id);
  // The id is already in the list, so both the save and those who are notified find it there.
  Save();
  Notify();
}

}  // namespace Orvane::Solitaire
