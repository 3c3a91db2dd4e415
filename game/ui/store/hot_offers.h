// The hot and special offers that have been shown, listed on the hot-offer button until they are bought, the game
// ends or the player changes, so that the player can open them again. The list is one for all buttons.
#pragma once

#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/services/authentication/user.h"
#include "game/ui/store/store_controller.h"

namespace Orvane::Solitaire {

class PurchaseData;
class StorePlacementHandler;

// The popup of an offer that is bought once.
class HotOfferStoreController final : public StoreController {
 public:
  static void Describe(Type<HotOfferStoreController>& type);

  void Initialize(const StoreData& shown) override;

 protected:
  void OnPurchaseSuccess(const StoreItemSKU& sku) override;

 private:
  Handle<PurchaseData> purchaseData;
  StoreData data;
};

class HotOfferButtonController final : public Backend::OVBehaviour {
 public:
  struct Record {
    Handle<StorePlacementHandler> handler;
    StoreData data;
  };

  static void Describe(Type<HotOfferButtonController>& type);

  // Opens the listed offers one after the other, each when the last has closed.
  void Show();

  static const std::vector<Record>& CurrentOffers() { return currentOffers; }

 protected:
  void HandleCreated() override;
  void HandleDestroyed() override;

 private:
  void OnUserChanged();
  void OnToggleHotOffer(const ToggleHotOfferEvent& event);
  void ShowNextOffer();
  void UpdateVisibility();

  static std::vector<Record> currentOffers;

  Handle<Backend::UserFuture> user;
  // What shows and hides; the object's children unless set. Never the controller's own object, which must keep hearing.
  Handle<SceneObject> button;
  std::size_t currentOfferIndex = 0;
};

}  // namespace Orvane::Solitaire
