// The popup of a store. It fills its entries from a store record, and sells one of them: the popup goes at once, the
// purchase waits for a connection, shows that it is under way, and ends in a message that says how it went. A
// purchase and a closing both end the popup with StoreClosed; its host destroys it then.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/foundation/async/async_operation.h"
#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/scene/call_list.h"
#include "game/ui/store/store_events.h"
#include "game/ui/store/store_item.h"

namespace Orvane {
class Container;
class Sprite;
}  // namespace Orvane

namespace Orvane::Backend {
class IEventService;
class IProduct;
class IStoreService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class AbstractElementAllocator;

// What the player reads when a purchase did not go through, by the kind of its failure.
const std::string& FailureMessage(const Backend::AsyncOperation<>& purchase, const std::string& cancelled,
                                  const std::string& declined, const std::string& failed);
// A message of the store's, which the player has to acknowledge.
void ShowStoreMessage(Backend::IEventService& events, std::string text);
// As a purchase event counts a product's price.
int PriceInCents(const Backend::IProduct& product);

class StoreController : public Backend::OVBehaviour {
 public:
  static void Describe(Type<StoreController>& type);

  // Takes an entry from the allocator for each item that it has no entry for yet. An item whose product the store
  // does not sell is logged, and its entry hidden.
  virtual void Initialize(const StoreData& data);
  void Buy(const StoreItemSKU& sku);
  // Does nothing once the popup has gone.
  void Close();

  Event<> storeClosed;

 protected:
  void HandleCreated() override;
  void HandleEnabled() override { onShow(); }

  virtual void OnPurchaseSuccess(const StoreItemSKU& sku);

 private:
  void OnPurchaseFail(const Backend::AsyncOperation<>& operation, const StoreItemSKU& sku);
  void DispatchPurchaseCoinsEvent(const StoreItemSKU& sku, bool failed);
  void ShowWaiting(bool shown) const;

  Handle<Container> container;
  Handle<Backend::IStoreService> storeService;

  // What the player sees; the controller's own object stays on to hear the outcome.
  Handle<SceneObject> popup;
  // Shown while a purchase is under way; optional.
  Handle<SceneObject> waiting;
  Handle<AbstractElementAllocator> allocator;
  std::vector<std::shared_ptr<Sprite>> iconSprites;
  std::vector<std::shared_ptr<StoreItemDecorator>> decorators;
  CallList<> onShow;

  // What the player reads at the end of a purchase. A refusal's own reason goes to the log.
  std::string purchasedMessage = "Your purchase was successful.";
  std::string cancelledMessage = "Purchase cancelled.\nNothing was charged.";
  std::string declinedMessage = "Your payment was declined.\nNothing was charged.";
  std::string failedMessage = "The store could not complete\nthe purchase. Please try again later.";

  std::vector<Handle<StoreItem>> storeItems;
  StoreIcons sprites;
  bool purchasing = false;
};

}  // namespace Orvane::Solitaire
