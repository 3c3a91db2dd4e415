/*
 * Fills a store's popup with entries, sells one item and reports the outcome; the free functions
 * give Store the same messages and price counting. HandleCreated has to run before Initialize,
 * which looks up icons in the map made there. Buy hides the popup and asks for a connectivity
 * check, whose callback starts the purchase. Both outcomes end in storeClosed.
 */
#include "game/ui/store/store_controller.h"

#include <cmath>

#include "backend/foundation/events/event_service.h"
#include "backend/services/store/store_service.h"
#include "backend/services/store/store_sku.h"
#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "game/model/events/match_events.h"
#include "game/model/events/purchase_events.h"
#include "game/shell/events/app_events.h"
#include "game/shell/events/economy_events.h"
#include "game/ui/store/store_item.h"
#include "game/widgets/layout/element_allocators.h"
#include "sdk/purchasing.h"

namespace Orvane::Solitaire {

// The result refers to one of the strings passed in, so it must not outlive them.
const std::string& FailureMessage(const Backend::AsyncOperation<>& purchase, const std::string& cancelled,
                                  const std::string& declined, const std::string& failed) {
  if (purchase.State() == Backend::OperationState::Canceled) return cancelled;
  // A declined payment is known only by the enum's name at the end of the error message. A message
  // that ends in any other way gets the general text.
  return purchase.ErrorMessage().ends_with(EnumName(Sdk::PurchaseFailure::PaymentDeclined)) ? declined : failed;
}

void ShowStoreMessage(Backend::IEventService& events, std::string text) {
  ShowModalDialogEvent dialog;
  dialog.bodyText = std::move(text);
  dialog.allowCloseButton = false;
  events.Raise(dialog);
}

// Rounds because a cast alone cuts off: 19.99 * 100 comes out just below 1999 in double arithmetic
// and would become 1998.
int PriceInCents(const Backend::IProduct& product) { return static_cast<int>(std::lround(product.Cost() * 100)); }

ORVANE_TYPE(StoreController);
void StoreController::Describe(Type<StoreController>& type) {
  type.Base<OVBehaviour>()
      .Inject(&StoreController::container)
      .Inject(&StoreController::storeService)
      .Field("popup", &StoreController::popup)
      .Field("waiting", &StoreController::waiting)
      .Field("allocator", &StoreController::allocator)
      .Field("iconSprites", &StoreController::iconSprites)
      .Field("decorators", &StoreController::decorators)
      .Field("onShow", &StoreController::onShow)
      .Field("purchasedMessage", &StoreController::purchasedMessage)
      .Field("cancelledMessage", &StoreController::cancelledMessage)
      .Field("declinedMessage", &StoreController::declinedMessage)
      .Field("failedMessage", &StoreController::failedMessage)
      .Method("Close", &StoreController::Close);
}

void StoreController::HandleCreated() { sprites = IconsByName(iconSprites); }

void StoreController::Initialize(const StoreData& data) {
  // Entries from an earlier call are used again: after a call with two items, one with three takes
  // a single new entry.
  while (storeItems.size() < data.items.size()) {
    storeItems.emplace_back(allocator->Next().GetComponent<StoreItem>());
  }
  for (std::size_t i = 0; i < data.items.size(); ++i) {
    // A copy, since the record is const. The view and the click handler below get this copy as it
    // stands after the lookup.
    StoreItemSKU sku = data.items[i];
    StoreItem& view = *storeItems[i];
    if (!FindProductAndIcon(sku, *storeService, sprites)) {
      view.Owner().SetActive(false);
      continue;
    }
    view.Initialize(sku, decorators);
    const Handle<Button> button = view.Owner().GetComponentInChildren<Button>();
    // A reused entry still has the handler of its former item. If that ran first, it would buy the
    // old item, and the purchasing flag would turn the new one away.
    button->onClick.Clear();
    button->onClick += {this, [this, sku] { Buy(sku); }};
  }
}

void StoreController::Buy(const StoreItemSKU& sku) {
  // The flag stays set even after a failure, so a controller sells at most once and further clicks
  // do nothing.
  if (purchasing) return;
  purchasing = true;
  popup->SetActive(false);
  eventService->Raise(StoreItemClickEvent(sku.sku));
  // Nothing is bought until the check calls back, and the waiting sign appears only then.
  eventService->Raise(CheckConnectivityEvent(
      {this, [this, sku] {
         ShowWaiting(true);
         const auto purchase = storeService->Purchase(sku.sku);
         purchase->OnSuccess({this, [this, sku] { OnPurchaseSuccess(sku); }});
         purchase->OnFail(
             {this, [this, sku](const Backend::AsyncOperation<>& operation) { OnPurchaseFail(operation, sku); }});
       }}));
}

void StoreController::OnPurchaseSuccess(const StoreItemSKU& sku) {
  ShowWaiting(false);
  // Raised for a success only, with the price as a decimal number. The PurchaseCoinsEvent below
  // counts in cents, so 9.99 is 999 there, and goes out for failures too.
  eventService->Raise(StoreTransactionEvent(sku.sku, static_cast<float>(sku.product->Cost())));
  ShowStoreMessage(*eventService, purchasedMessage);
  Log::Info("Purchase succeeded");
  DispatchPurchaseCoinsEvent(sku, false);
  storeClosed();
}

void StoreController::OnPurchaseFail(const Backend::AsyncOperation<>& operation, const StoreItemSKU& sku) {
  ShowWaiting(false);
  const std::string& reason = operation.ErrorMessage();
  ShowStoreMessage(*eventService, FailureMessage(operation, cancelledMessage, declinedMessage, failedMessage));
  // The player's refusal or the store's is no fault of the game's.
  Log::Warning("Purchase failed: {0}", reason);
  DispatchPurchaseCoinsEvent(sku, true);
  storeClosed();
}

void StoreController::DispatchPurchaseCoinsEvent(const StoreItemSKU& sku, bool failed) {
  eventService->Raise(PurchaseCoinsEvent(PriceInCents(*sku.product), failed));
}

void StoreController::Close() {
  // Buy has hidden the popup by the time a purchase is under way, so a Close in the meantime stops
  // here and leaves storeClosed to the outcome.
  if (!popup->ActiveSelf()) return;
  popup->SetActive(false);
  storeClosed();
  eventService->Raise(PauseTimedLevelEvent(false));
}

void StoreController::ShowWaiting(bool shown) const {
  if (waiting) waiting->SetActive(shown);
}

}  // namespace Orvane::Solitaire
