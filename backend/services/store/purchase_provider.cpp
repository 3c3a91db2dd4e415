#include "backend/services/store/purchase_provider.h"

#include <algorithm>

#include "backend/services/storage/storage_service.h"
#include "backend/services/store/store_reward_handler.h"
#include "engine/core/log.h"

namespace Orvane::Backend {
namespace {

// The store knows no purchase by itself, only the product, so this is unique while the purchase is pending.
std::string AwardIdOf(const std::string& productId) { return "store " + productId; }

}  // namespace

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
  PurchaseState()->Value().pending[productId] = sku;
  PurchaseState()->Save();
}

std::shared_ptr<const IProduct> AbstractPurchaseProvider::GetActivePurchase(const std::string& productId) const {
  const auto& pending = PurchaseState()->Value().pending;
  const auto found = pending.find(productId);
  return found != pending.end() ? FindProduct(found->second) : nullptr;
}

std::string AbstractPurchaseProvider::CompletePurchase(const std::string& productId) {
  StorePurchaseState& state = PurchaseState()->Value();
  const auto held = state.heldBy.find(productId);
  std::string account = held != state.heldBy.end() ? held->second : std::string();
  if ((state.pending.erase(productId) > 0) | (std::erase(state.awarded, productId) > 0) |
      (state.heldBy.erase(productId) > 0)) {
    PurchaseState()->Save();
  }
  return account;
}

void AbstractPurchaseProvider::AwardProduct(const IProduct& product, const std::string& productId) {
  // A listener's exception must not keep the rest from the player, nor have the store report the purchase again.
  const auto award = [&](const Reward& reward) {
    Log::Guard("Awarding " + product.GenericID(), [&] { rewardHandler->Apply(reward); });
  };
  const std::string account = storage->Award(AwardIdOf(productId), [&] {
    award(product.Reward());
    std::ranges::for_each(product.BundledItems(), award);
  });
  // Should the game end before this, the unanswered saves tell that the purchase has been awarded.
  StorePurchaseState& state = PurchaseState()->Value();
  state.awarded.push_back(productId);
  if (!account.empty()) state.heldBy[productId] = account;
  PurchaseState()->Save();
  storage->Flush();
}

bool AbstractPurchaseProvider::WasAwarded(const std::string& productId) const {
  const auto& awarded = PurchaseState()->Value().awarded;
  return std::ranges::find(awarded, productId) != awarded.end() ||
         storage->HoldsAward({}, AwardIdOf(productId)).value_or(false);
}

bool AbstractPurchaseProvider::TakeBackLostAward(const std::string& productId) {
  StorePurchaseState& state = PurchaseState()->Value();
  const auto held = state.heldBy.find(productId);
  if (held == state.heldBy.end() || storage->HoldsAward(held->second, AwardIdOf(productId)) != false) return false;
  Log::Warning("The award of the purchase of '{}' was lost before the backend had it, and is given again", productId);
  state.heldBy.erase(held);
  std::erase(state.awarded, productId);
  PurchaseState()->Save();
  return true;
}

void AbstractPurchaseProvider::ForgetAward(const std::string& account, const std::string& productId) {
  storage->ForgetAward(account, AwardIdOf(productId));
}

IPromise<> AbstractPurchaseProvider::StoreAwards() { return storage->Flush(); }

Handle<LocalStorage<StorePurchaseState>> AbstractPurchaseProvider::PurchaseState() const {
  return storage->GetLocalStorage<StorePurchaseState>();
}

}  // namespace Orvane::Backend
