#include "game/ui/store/store_bindings.h"

#include "game/shell/shell_bindings.h"
#include "game/ui/store/purchase_data.h"
#include "game/ui/store/timed_offers.h"

namespace Orvane::Solitaire {

void InstallStore(Container& container) {
  // Made at once, so that placement conditions can read it.
  container.BindAll<PurchaseData>().Eager();
  BindLocalStorage<TimedOfferState>(container);
}

}  // namespace Orvane::Solitaire
