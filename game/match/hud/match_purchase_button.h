// Sells one booster during a level. It is paid for with an item of the inventory while the player holds one, else with
// money where its store product is on offer, else with coins, at a price that climbs with each paid purchase. The
// button takes the payment and a subclass raises the booster's event. It lasts for one match.
#pragma once

#include <memory>
#include <string>

#include "backend/foundation/async/async_operation.h"
#include "backend/services/asset/asset_reference.h"
#include "game/match/hud/match_hud_part.h"
#include "game/model/powers/inventory_item_type.h"
#include "game/shell/rewards/match_reward_providers.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane {
class Button;
}

namespace Orvane::Backend {
class IAssetService;
class IStoreService;
class StoreSKU;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class GlobalMatchSetupData;
class ILevelSelectionService;
class IPlayerService;

class MatchPurchaseButton : public MatchHudPart {
 public:
  enum class Currency { Coins, Cash, Inventory };

  static void Describe(Type<MatchPurchaseButton>& type);

  // Takes nothing when the match could not use the booster.
  void TryPurchase();

  // Whether the player could have it now, on screen and paid for; a match at a dead end names it then.
  bool Affordable();
  const std::string& DeadEndName() const { return deadEndName; }

  Currency CurrencyType() const { return currencyType; }
  // With coins or money.
  int TimesPurchased() const { return timesPurchased; }

 protected:
  explicit MatchPurchaseButton(int minimumLevel) : minimumLevel(minimumLevel) {}

  // In coins, for the next purchase.
  virtual int GetCost() const = 0;
  virtual void Purchase() = 0;
  virtual bool CanUse(const MatchModel&) const { return true; }
  virtual void CompleteStorePurchase();

  // Not once the match is decided.
  void ShowButton();
  void HideButton();

  // An override calls this first.
  void HandleStarted() override;
  void OnMatchEnd() override { HideButton(); }

  Handle<GlobalMatchSetupData> globalMatchSetupData;
  Handle<ILevelSelectionService> levelSelectionService;

 private:
  void PurchaseWithCoins();
  void PurchaseFromInventory();
  void PurchaseFromStore();
  void OnStoreFailure(const Backend::AsyncOperation<>& operation);
  void OnReceivedReward();
  void CompletePurchase(bool incrementCost);
  void RecordAsItem();
  void ShowMessage(std::string message);

  int ItemCount() const;
  void SetCurrencyType();
  void LoadProduct();
  void UpdateCost();

  Handle<IPlayerService> playerService;
  Handle<Backend::IStoreService> storeService;
  Handle<Backend::IAssetService> assetService;

  // Shown and hidden as a whole. The button is the first one at or below it.
  Handle<SceneObject> buttonObject;
  // Below this level's number the booster is not offered.
  int minimumLevel;
  // What the dead end's message calls it, for a booster that gets a stuck match going again.
  std::string deadEndName;
  Handle<Text> costText;
  std::string coinCostFormat = "{0}";
  std::string storeCostFormat = "{0}";
  std::string inventoryCostFormat = "{0}";
  // What a purchase for money ends with. When it does not go through, the store's own reason goes to the log.
  std::string purchasedMessage = "Your purchase was successful.";
  std::string declinedMessage = "The purchase was cancelled.";
  std::string failedMessage = "The purchase could not be made. Please try again later.";

  InventoryItemType inventoryType = InventoryItemType::NONE;
  // Optional.
  FormattedText inventoryQuantityText;
  // Shown while the booster comes from the inventory.
  std::vector<Handle<SceneObject>> inventoryChildren;

  // The StoreSKU, and the kind of reward that it is delivered as. Without both, the booster is never sold for money.
  Backend::AssetReference sku;
  std::shared_ptr<MatchRewardProvider<>> provider;

  Handle<Button> button;
  Backend::IAsyncOperation<std::shared_ptr<Backend::StoreSKU>> product;
  Currency currencyType = Currency::Coins;
  int timesPurchased = 0;
};

}  // namespace Orvane::Solitaire
