/*
 * Keeps the device's record of store purchases and gives out what they pay for, as the base that a
 * store's own provider drives. A purchase enters the record under its store id in BeginPurchase(),
 * is marked as awarded by AwardProduct(), and leaves it in CompletePurchase(). Between the last
 * two, the caller waits for StoreAwards() and asks TakeBackLostAward() whether the award still
 * exists. ForgetAward() comes last, with the account that CompletePurchase() returned.
 */
#include "backend/services/store/purchase_provider.h"

#include <algorithm>

#include "backend/services/storage/storage_service.h"
#include "backend/services/store/store_reward_handler.h"
#include "engine/core/log.h"

namespace Orvane::Backend {
namespace {

// Unique while the purchase is pending. Awards kept by an older version, which named no transaction, keep their ids.
std::string AwardIdOf(const Sdk::StoreProduct& purchase) { return "store " + PurchaseIdOf(purchase); }

}  // namespace

// Store id "gems" with transaction "T1" gives "gems T1", and without one just "gems".
// AwardedPurchasesOf() splits at the first blank, so a store id must not contain one.
std::string PurchaseIdOf(const Sdk::StoreProduct& purchase) {
  return purchase.transactionId.empty() ? purchase.storeSpecificId
                                        : purchase.storeSpecificId + ' ' + purchase.transactionId;
}

void StorePurchaseState::Describe(Type<StorePurchaseState>& type) {
  type.Field("pending", &StorePurchaseState::pending)
      .Field("awarded", &StorePurchaseState::awarded)
      .Field("heldBy", &StorePurchaseState::heldBy);
}

void AbstractPurchaseProvider::Describe(Type<AbstractPurchaseProvider>& type) {
  type.Implements<IPurchaseProvider>()
      .Inject(&AbstractPurchaseProvider::storage)
      .Inject(&AbstractPurchaseProvider::rewardHandler);
}

void AbstractPurchaseProvider::Initialize(const ProductList& catalog) {
  for (const auto& product : catalog) RegisterProduct(product);
}

void AbstractPurchaseProvider::RegisterProduct(const std::shared_ptr<const IProduct>& product) {
  if (const auto registered = FindProduct(product->GenericID())) {
    return Log::Error("A product or SKU with the name '{}' has already been registered by '{}'", product->GenericID(),
                      registered->GenericID());
  }
  products.push_back(product);
}

std::shared_ptr<const IProduct> AbstractPurchaseProvider::FindProduct(const std::string& sku) const {
  const auto found = std::ranges::find(products, sku, &IProduct::GenericID);
  return found != products.end() ? *found : nullptr;
}

void AbstractPurchaseProvider::BeginPurchase(const std::string& sku, const std::string& productId) {
  // Keyed by store id, so of several products that share one, the product begun last is the one
  // found again.
  PurchaseState()->Value().pending[productId] = sku;
  PurchaseState()->Save();
}

std::shared_ptr<const IProduct> AbstractPurchaseProvider::GetActivePurchase(const std::string& productId) const {
  const auto& pending = PurchaseState()->Value().pending;
  const auto found = pending.find(productId);
  // Also null when the recorded product is no longer registered.
  return found != pending.end() ? FindProduct(found->second) : nullptr;
}

std::string AbstractPurchaseProvider::CompletePurchase(const Sdk::StoreProduct& purchase) {
  StorePurchaseState& state = PurchaseState()->Value();
  const std::string purchaseId = PurchaseIdOf(purchase);
  const auto held = state.heldBy.find(purchaseId);
  // Copied out, because the erasure below destroys the string that `held` points to.
  std::string account = held != state.heldBy.end() ? held->second : std::string();
  // A single | makes all three erasures run; || would stop at the first that removed something.
  // Nothing is saved if none did.
  if ((state.pending.erase(purchase.storeSpecificId) > 0) | (std::erase(state.awarded, purchaseId) > 0) |
      (state.heldBy.erase(purchaseId) > 0)) {
    PurchaseState()->Save();
  }
  return account;
}

void AbstractPurchaseProvider::AwardProduct(const IProduct& product, const Sdk::StoreProduct& purchase) {
  // A listener's exception must not keep the rest from the player, nor have the store report the purchase again.
  const auto award = [&](const Reward& reward) {
    Log::Guard("Awarding " + product.GenericID(), [&] { rewardHandler->Apply(reward); });
  };
  const std::string account = storage->Award(AwardIdOf(purchase), [&] {
    award(product.Reward());
    std::ranges::for_each(product.BundledItems(), award);
  });
  // Should the game end before this, the unanswered saves tell that the purchase has been awarded.
  StorePurchaseState& state = PurchaseState()->Value();
  const std::string purchaseId = PurchaseIdOf(purchase);
  state.awarded.push_back(purchaseId);
  // Without an account there is no entry, and TakeBackLostAward() then never takes the award back.
  if (!account.empty()) state.heldBy[purchaseId] = account;
  PurchaseState()->Save();
  storage->Flush();
}

// The record alone is not enough: after a crash between Award() and Save() in AwardProduct(), only
// the award id tells. An unknown answer counts as not awarded.
bool AbstractPurchaseProvider::WasAwarded(const Sdk::StoreProduct& purchase) const {
  const auto& awarded = PurchaseState()->Value().awarded;
  return std::ranges::find(awarded, PurchaseIdOf(purchase)) != awarded.end() ||
         storage->HoldsAward({}, AwardIdOf(purchase)).value_or(false);
}

std::vector<Sdk::StoreProduct> AbstractPurchaseProvider::AwardedPurchasesOf(const Sdk::StoreProduct& product) const {
  std::vector<Sdk::StoreProduct> purchases;
  for (const std::string& purchaseId : PurchaseState()->Value().awarded) {
    // In "gems T1" the blank is at 4, which gives "gems" and "T1". Without a blank, the whole id
    // is compared.
    const auto blank = purchaseId.find(' ');
    if (std::string_view(purchaseId).substr(0, blank) != product.storeSpecificId) continue;
    Sdk::StoreProduct purchase = product;
    if (blank != std::string::npos) purchase.transactionId = purchaseId.substr(blank + 1);
    purchases.push_back(std::move(purchase));
  }
  return purchases;
}

bool AbstractPurchaseProvider::TakeBackLostAward(const Sdk::StoreProduct& purchase) {
  StorePurchaseState& state = PurchaseState()->Value();
  const std::string purchaseId = PurchaseIdOf(purchase);
  const auto held = state.heldBy.find(purchaseId);
  // Only a definite false means lost. An empty optional, as for an account that is not bound now,
  // also differs from false and leaves the award alone.
  if (held == state.heldBy.end() || storage->HoldsAward(held->second, AwardIdOf(purchase)) != false) return false;
  Log::Warning("The award of the purchase of '{}' was lost before the backend had it, and is given again", purchaseId);
  state.heldBy.erase(held);
  // Both entries must go, since WasAwarded() would otherwise still hold the purchase for awarded.
  std::erase(state.awarded, purchaseId);
  PurchaseState()->Save();
  return true;
}

// If this ran before CompletePurchase() and the game ended in between, `heldBy` would still name
// the account, and TakeBackLostAward() would take the award for lost.
void AbstractPurchaseProvider::ForgetAward(const std::string& account, const Sdk::StoreProduct& purchase) {
  storage->ForgetAward(account, AwardIdOf(purchase));
}

IPromise<> AbstractPurchaseProvider::StoreAwards() { return storage->Flush(); }

// Callers change Value() through one handle and call Save() on another, so each call has to reach
// the same stored state.
Handle<LocalStorage<StorePurchaseState>> AbstractPurchaseProvider::PurchaseState() const {
  return storage->GetLocalStorage<StorePurchaseState>();
}

}  // namespace Orvane::Backend
