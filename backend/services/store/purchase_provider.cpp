#include "backend/services/store/purchase_provider.h"

#include <algorithm>

#include "backend/services/storage/storage_service.h"
#include "backend/services/store/store_reward_handler.h"
#include "engine/core/log.h"

namespace Orvane::Backend {

void StorePurchaseState::Describe(Type<StorePurchaseState>& type) {
  type.Field("pending", &StorePurchaseState::pending).Field("awarded", &StorePurchaseState::awarded);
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

void AbstractPurchaseProvider::CompletePurchase(const std::string& productId) {
  StorePurchaseState& state = PurchaseState()->Value();
  if ((state.pending.erase(productId) > 0) | (std::erase(state.awarded, productId) > 0)) PurchaseState()->Save();
}

void AbstractPurchaseProvider::AwardProduct(const IProduct& product, const std::string& productId) {
  // A listener's exception must not keep the rest from the player, nor have the store report the purchase again.
  const auto award = [&](const Reward& reward) {
    Log::Guard("Awarding " + product.GenericID(), [&] { rewardHandler->Apply(reward); });
  };
  award(product.Reward());
  std::ranges::for_each(product.BundledItems(), award);
  // The award is already among the unanswered saves, which outlive a crash. Should the game end between the two
  // files, the purchase is awarded again rather than not at all.
  PurchaseState()->Value().awarded.push_back(productId);
  PurchaseState()->Save();
  storage->Flush();
}

bool AbstractPurchaseProvider::WasAwarded(const std::string& productId) const {
  return std::ranges::find(PurchaseState()->Value().awarded, productId) != PurchaseState()->Value().awarded.end();
}

IPromise<> AbstractPurchaseProvider::StoreAwards() { return storage->Flush(); }

Handle<LocalStorage<StorePurchaseState>> AbstractPurchaseProvider::PurchaseState() const {
  return storage->GetLocalStorage<StorePurchaseState>();
}

}  // namespace Orvane::Backend
