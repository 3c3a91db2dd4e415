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

namespace Orvane {
class Container;
class Sprite;
}  // namespace Orvane

namespace Orvane::Backend {
class IStoreService;
}

namespace Orvane::Solitaire {

class AbstractElementAllocator;
class StoreItem;
class StoreItemDecorator;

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
  void ShowMessage(std::string text);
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
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
  bool purchasing = false;
};

}  // namespace Orvane::Solitaire
