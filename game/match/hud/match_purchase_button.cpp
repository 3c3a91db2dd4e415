/*
 * Sends a click down one of three ways to pay, chosen by currencyType, which SetCurrencyType works
 * out from the stock and the store offer. Coins and items are settled at once and end in
 * CompletePurchase, which calls the subclass's Purchase. Money takes two asynchronous steps,
 * loading the product and then buying it, and the booster is given when the provider's reward
 * arrives in OnReceivedReward, not when the store reports success.
 */
#include "game/match/hud/match_purchase_button.h"

#include "backend/services/asset/asset_service.h"
#include "backend/services/store/store_service.h"
#include "backend/services/store/store_sku.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/model/events/match_events.h"
#include "game/model/events/purchase_events.h"
#include "game/shell/config/global_match_setup_data.h"
#include "game/shell/events/app_events.h"
#include "game/shell/events/economy_events.h"
#include "game/shell/player/player_service.h"
#include "game/shell/rewards/reward_source.h"
#include "game/shell/scenes/level_selection_service.h"

namespace Orvane::Solitaire {

void MatchPurchaseButton::Describe(Type<MatchPurchaseButton>& type) {
  type.Base<MatchHudPart>()
      .Inject(&MatchPurchaseButton::playerService)
      .Inject(&MatchPurchaseButton::storeService)
      .Inject(&MatchPurchaseButton::assetService)
      .Inject(&MatchPurchaseButton::globalMatchSetupData)
      .Inject(&MatchPurchaseButton::levelSelectionService)
      .Field("buttonObject", &MatchPurchaseButton::buttonObject)
      .Field("minimumLevel", &MatchPurchaseButton::minimumLevel)
      .Field("deadEndName", &MatchPurchaseButton::deadEndName)
      .Field("costText", &MatchPurchaseButton::costText)
      .Field("coinCostFormat", &MatchPurchaseButton::coinCostFormat)
      .Field("storeCostFormat", &MatchPurchaseButton::storeCostFormat)
      .Field("inventoryCostFormat", &MatchPurchaseButton::inventoryCostFormat)
      .Field("purchasedMessage", &MatchPurchaseButton::purchasedMessage)
      .Field("declinedMessage", &MatchPurchaseButton::declinedMessage)
      .Field("failedMessage", &MatchPurchaseButton::failedMessage)
      .Field("inventoryType", &MatchPurchaseButton::inventoryType)
      .Field("inventoryQuantityText", &MatchPurchaseButton::inventoryQuantityText)
      .Field("inventoryChildren", &MatchPurchaseButton::inventoryChildren)
      .Field("sku", &MatchPurchaseButton::sku)
      .Field("provider", &MatchPurchaseButton::provider);
}

void MatchPurchaseButton::HandleStarted() {
  button = buttonObject->GetComponentInChildren<Button>();
  button->onClick += {this, &MatchPurchaseButton::TryPurchase};
  SetCurrencyType();
  // An item gained during the match can turn a button that asks for coins or money into one that
  // uses the item.
  if (inventoryType != InventoryItemType::NONE)
    eventService->AddListener<InventoryAddedEvent>(this, &MatchPurchaseButton::SetCurrencyType);
  // Comes last, so that a button below its level is still fully wired when it is hidden.
  // Affordable then answers no for it, as it looks at whether the object is active.
  if (levelSelectionService->GetLevelNumber() < minimumLevel) HideButton();
}

void MatchPurchaseButton::ShowButton() { buttonObject->SetActive(OpenMatch()); }

void MatchPurchaseButton::HideButton() { buttonObject->SetActive(false); }

bool MatchPurchaseButton::Affordable() {
  if (!buttonObject->ActiveInHierarchy() || !OpenMatch() || !CanUse(*OpenMatch())) return false;
  switch (currencyType) {
    case Currency::Coins:
      // The dead end's hint only asks. With showOutOfCoins false the question does not offer
      // coins, as a click does in PurchaseWithCoins.
      return playerService->CanAfford(GetCost(), /*showOutOfCoins=*/false, /*checkFreePlays=*/false);
    case Currency::Inventory:
      return ItemCount() > 0;
    case Currency::Cash:
      // Money is the player's own business.
      return false;
  }
  return false;
}

void MatchPurchaseButton::TryPurchase() {
  // Checked before any payment, because the coin and inventory ways do not look at the match again
  // and would charge for a booster that has no use.
  if (!OpenMatch() || !CanUse(*OpenMatch())) return;
  switch (currencyType) {
    case Currency::Coins:
      return PurchaseWithCoins();
    case Currency::Cash:
      return PurchaseFromStore();
    case Currency::Inventory:
      return PurchaseFromInventory();
  }
}

void MatchPurchaseButton::PurchaseWithCoins() {
  // Read once, so that the sum checked is the sum spent. CompletePurchase raises the count that a
  // subclass may base its price on, so it must come after the coins are taken.
  const int price = GetCost();
  if (!playerService->CanAfford(price, /*showOutOfCoins=*/true, /*checkFreePlays=*/false)) return;
  playerService->SpendCoins(price);
  RecordAsItem();
  CompletePurchase(true);
}

void MatchPurchaseButton::PurchaseFromInventory() {
  if (ItemCount() > 0) {
    playerService->GetInventoryData().ConsumeItem(inventoryType);
    CompletePurchase(false);
  }
  // With the last item gone the button moves on to money or coins. CompletePurchase has by then
  // written the text for an inventory of 0, and this replaces it.
  SetCurrencyType();
}

void MatchPurchaseButton::PurchaseFromStore() {
  // Off until OnStoreFailure or CompleteStorePurchase turns it on again, so that a second click
  // cannot start another purchase meanwhile.
  button->SetInteractable(false);
  // No matching event with false is raised here. In TimedLevelView the next card touched in an
  // open match sets the clock going again.
  eventService->Raise(PauseTimedLevelEvent(true));
  // A load that ended without a product is tried again on the click; one still under way is simply
  // waited for.
  if (product->IsSettled() && !product->Result()->HasValue()) LoadProduct();
  // Covers the loading only. The purchase started below is an operation of its own and needs its
  // own handler, or its failure would leave the button disabled.
  product->OnFail({this, &MatchPurchaseButton::OnStoreFailure});
  product->OnSuccess({this, [this] {
                        const auto purchase = storeService->Purchase(product->Result()->Value()->GenericID());
                        purchase->OnFail({this, &MatchPurchaseButton::OnStoreFailure});
                        purchase->OnSuccess({this, &MatchPurchaseButton::CompleteStorePurchase});
                      }});
}

void MatchPurchaseButton::OnStoreFailure(const Backend::AsyncOperation<>& operation) {
  // Both a failed load and a failed purchase come here. Only a canceled operation counts as the
  // player's own choice and gets the milder message.
  const bool declined = operation.State() == Backend::OperationState::Canceled;
  Log::Info("The booster's purchase ended: {}", operation.ErrorMessage());
  ShowMessage(declined ? declinedMessage : failedMessage);
  button->SetInteractable(true);
}

// Gives no booster: that is the work of OnReceivedReward. Being virtual, an override is what runs
// when the store reports success, and it has to turn the button on again itself or call this.
void MatchPurchaseButton::CompleteStorePurchase() {
  ShowMessage(purchasedMessage);
  RecordAsItem();
  button->SetInteractable(true);
}

void MatchPurchaseButton::OnReceivedReward() {
  // Counts as a paid purchase, so the price climbs just as it does with coins.
  if (OpenMatch()) return CompletePurchase(true);
  // Play goes on while the store delivers. What comes too late is kept as an item, or else as its worth in coins.
  if (inventoryType != InventoryItemType::NONE) return playerService->GetInventoryData().AddItems(inventoryType, 1);
  // Worth what the booster would cost now: at a price of 300 the player gets 300 coins. The count
  // of purchases stays as it is.
  eventService->Raise(Backend::GiveRewardEvent({kCoins, GetCost()}, RewardSource::Purchase));
}

void MatchPurchaseButton::CompletePurchase(bool incrementCost) {
  // Runs before the count goes up, so a subclass still sees the number of earlier purchases in
  // TimesPurchased.
  Purchase();
  // True for coins and money, false for an item. After two paid purchases a third makes the count
  // 3, while using an item leaves it at 2 and raises no MatchPurchaseEvent. UpdateCost below shows
  // the new price in either case.
  if (incrementCost) {
    ++timesPurchased;
    eventService->Raise(MatchPurchaseEvent(inventoryType));
  }
  UpdateCost();
}

// So that the inventory's gain and spend events tell of bought boosters too.
void MatchPurchaseButton::RecordAsItem() {
  if (inventoryType == InventoryItemType::NONE) return;
  InventoryData& inventory = playerService->GetInventoryData();
  inventory.AddItems(inventoryType, 1);
  inventory.ConsumeItem(inventoryType);
}

void MatchPurchaseButton::ShowMessage(std::string message) {
  ShowModalDialogEvent dialog;
  dialog.bodyText = std::move(message);
  dialog.allowCloseButton = false;
  eventService->Raise(dialog);
}

int MatchPurchaseButton::ItemCount() const { return playerService->GetInventoryData().GetItemQuantity(inventoryType); }

void MatchPurchaseButton::SetCurrencyType() {
  // The order is the rule: an item held goes before money, and money before coins. Run again
  // whenever the stock may have changed.
  if (ItemCount() > 0) {
    currencyType = Currency::Inventory;
  } else if (provider && sku && provider->Enabled()) {
    currencyType = Currency::Cash;
    // Null only the first time that money is chosen. Later calls must not subscribe again, or one
    // delivery would give the booster twice.
    if (!product) {
      provider->receivedReward += {this, &MatchPurchaseButton::OnReceivedReward};
      LoadProduct();
    }
  } else {
    currencyType = Currency::Coins;
  }
  UpdateCost();
}

void MatchPurchaseButton::LoadProduct() {
  product = assetService->Load<Backend::StoreSKU>(sku);
  // The price is not known until the product is here, so the text is written again then.
  product->OnSuccess({this, &MatchPurchaseButton::UpdateCost});
}

void MatchPurchaseButton::UpdateCost() {
  // Stays empty for money until the product has loaded, so the button shows no price rather than a
  // wrong one.
  std::string cost;
  if (currencyType == Currency::Coins) {
    cost = Format(coinCostFormat, GetCost());
  } else if (currencyType == Currency::Inventory) {
    cost = Format(inventoryCostFormat, ItemCount());
    if (inventoryQuantityText.target) inventoryQuantityText.Set(ItemCount());
  } else if (product->Result()->HasValue()) {
    cost = Format(storeCostFormat, product->Result()->Value()->Cost());
  }
  costText->SetText(Unescape(cost));
  for (const auto& child : inventoryChildren) child->SetActive(currencyType == Currency::Inventory);
}

}  // namespace Orvane::Solitaire
