#include "game/ui/store/store_bindings.h"

#include "backend/services/storage/storage_service.h"
#include "engine/core/container.h"
#include "game/ui/store/purchase_data.h"
#include "game/ui/store/timed_offers.h"

namespace Orvane::Solitaire {

void InstallStore(Container& container) {
  // Made at once, so that placement conditions can read it.
  container.BindAll<PurchaseData>().Eager();
  container.Bind<Backend::LocalStorage<TimedOfferState>>().FromMethod([](Container& source) {
    const auto storage = source.Resolve<Backend::IStorageService>()->GetLocalStorage<TimedOfferState>();
    source.Inject(storage->Value());
    return storage;
  });
}

}  // namespace Orvane::Solitaire
