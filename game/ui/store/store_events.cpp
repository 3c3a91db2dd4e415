/*
 * Maps the store record's members to the keys of its JSON form and registers the two store events.
 */
#include "game/ui/store/store_events.h"

#include "engine/core/types/type.h"

namespace Orvane::Solitaire {

void StoreData::Describe(Type<StoreData>& type) {
  type.Field("id", &StoreData::id).Key("id");
  type.Field("items", &StoreData::items).Key("i");
  type.Field("asset", &StoreData::asset).Key("a");
}

ORVANE_TYPE(ShowStoreEvent);
ORVANE_TYPE(ToggleHotOfferEvent);

}  // namespace Orvane::Solitaire
