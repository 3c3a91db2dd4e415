// A store that lives in its scene: a popup that comes up when the player runs out of coins, with the entries that a
// StoreInitializer puts in it. Buying hides the popup and starts the purchase at once; a message tells how it went.
// It answers OutOfCoinsEvent itself, so it belongs only in a scene whose canvas has no StoreManager.
#pragma once

#include <string>

#include "backend/foundation/async/async_operation.h"
#include "backend/foundation/bridge/ov_behaviour.h"
#include "game/shell/config/store_config.h"

namespace Orvane::Backend {
class IStoreService;
}

namespace Orvane::Solitaire {

class Store : public Backend::OVBehaviour {
 public:
  static void Describe(Type<Store>& type);

  // The sku has its product.
  void Buy(const StoreItemSKU& sku);

 protected:
  void HandleStarted() override;

 private:
  void OnPurchaseSuccess(const StoreItemSKU& sku);
  void OnPurchaseFail(const Backend::AsyncOperation<>& operation, const StoreItemSKU& sku);
  void ShowWaiting(bool shown) const;

  Handle<Backend::IStoreService> storeService;

  Handle<SceneObject> storePopup;
  // Shown while a purchase is under way; optional.
  Handle<SceneObject> waiting;

  // What the player reads at the end of a purchase. A refusal's own reason goes to the log.
  std::string purchasedMessage = "Your purchase was successful.";
  std::string cancelledMessage = "Purchase cancelled.\nNothing was charged.";
  std::string declinedMessage = "Your payment was declined.\nNothing was charged.";
  std::string failedMessage = "The store could not complete\nthe purchase. Please try again later.";
};

}  // namespace Orvane::Solitaire
