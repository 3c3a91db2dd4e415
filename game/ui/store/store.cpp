/*
 * Opens a popup on OutOfCoinsEvent and sells the item that the player picks. Buy starts the
 * purchase and hides the popup; the outcome arrives in OnPurchaseSuccess or OnPurchaseFail, which
 * hide the waiting sign, show a message and raise a PurchaseCoinsEvent.
 */
#include "game/ui/store/store.h"

#include "backend/foundation/events/event_service.h"
#include "backend/services/store/store_service.h"
#include "backend/services/store/store_sku.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "game/model/events/purchase_events.h"
#include "game/ui/store/store_controller.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(Store);
void Store::Describe(Type<Store>& type) {
  type.Base<OVBehaviour>()
      .Inject(&Store::storeService)
      .Field("storePopup", &Store::storePopup)
      .Field("waiting", &Store::waiting)
      .Field("purchasedMessage", &Store::purchasedMessage)
      .Field("cancelledMessage", &Store::cancelledMessage)
      .Field("declinedMessage", &Store::declinedMessage)
      .Field("failedMessage", &Store::failedMessage);
}

void Store::HandleStarted() {
  eventService->AddListener<OutOfCoinsEvent>(this, [this] { storePopup->SetActive(true); });
}

void Store::Buy(const StoreItemSKU& sku) {
  // Shown before the purchase starts, so that even an outcome reported at once hides it
  // afterwards. In the other order the sign could stay up.
  ShowWaiting(true);
  const auto purchase = storeService->Purchase(sku.sku);
  // The callbacks capture the sku by value, because the caller's reference may be gone when the
  // outcome arrives.
  purchase->OnSuccess({this, [this, sku] { OnPurchaseSuccess(sku); }});
  purchase->OnFail({this, [this, sku](const Backend::AsyncOperation<>& operation) { OnPurchaseFail(operation, sku); }});
  storePopup->SetActive(false);
}

void Store::OnPurchaseSuccess(const StoreItemSKU& sku) {
  ShowWaiting(false);
  ShowStoreMessage(*eventService, purchasedMessage);
  Log::Info("Purchase succeeded");
  eventService->Raise(PurchaseCoinsEvent(PriceInCents(*sku.product), false));
}

void Store::OnPurchaseFail(const Backend::AsyncOperation<>& operation, const StoreItemSKU& sku) {
  ShowWaiting(false);
  ShowStoreMessage(*eventService, FailureMessage(operation, cancelledMessage, declinedMessage, failedMessage));
  // The player's refusal or the store's is no fault of the game's.
  Log::Warning("Purchase failed: {0}", operation.ErrorMessage());
  // The event goes out for failures too; its last argument, true here and false after a success,
  // tells them apart.
  eventService->Raise(PurchaseCoinsEvent(PriceInCents(*sku.product), true));
}

void Store::ShowWaiting(bool shown) const {
  if (waiting) waiting->SetActive(shown);
}

}  // namespace Orvane::Solitaire
