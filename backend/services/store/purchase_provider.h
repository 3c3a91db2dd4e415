// What stands between the store service and an app store, and the part of it that is the same for every store: the
// products, the record of purchases in progress, and the awarding.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/foundation/async/async_operation.h"
#include "backend/foundation/async/promise.h"
#include "backend/services/local/local_storage.h"
#include "backend/services/store/store_sku.h"
#include "sdk/purchasing.h"

namespace Orvane::Backend {

class IRewardHandler;
class IStorageService;

class IPurchaseProvider {
 public:
  virtual ~IPurchaseProvider() = default;

  virtual void Initialize(const ProductList& catalog) = 0;
  virtual std::shared_ptr<const IProduct> FindProduct(const std::string& sku) const = 0;
  virtual IAsyncOperation<> Purchase(const std::string& sku) = 0;
  virtual void RestorePurchases() = 0;
};

// Kept on the device, because a store may report a purchase in a later run, and several products may share its id.
struct StorePurchaseState {
  static void Describe(Type<StorePurchaseState>& type);

  // GenericIDs, by the store's ids.
  std::map<std::string, std::string> pending;
  // The purchases that have been awarded, but whose award the backend has not acknowledged yet: each by its store id
  // and its transaction, as PurchaseIdOf() names them.
  std::vector<std::string> awarded;
  // Of those, the account whose unanswered saves hold each award under its id. A purchase that an older version
  // awarded has none.
  std::map<std::string, std::string> heldBy;
};

// One purchase: the store's id of its product, and its transaction after a blank. A purchase that the store reports
// without a transaction, as one recorded by an older version may be, goes by its store id alone.
std::string PurchaseIdOf(const Sdk::StoreProduct& purchase);

class AbstractPurchaseProvider : public Object, public IPurchaseProvider {
 public:
  static void Describe(Type<AbstractPurchaseProvider>& type);

  // Of two products with one name, the first is kept.
  void Initialize(const ProductList& catalog) override;
  std::shared_ptr<const IProduct> FindProduct(const std::string& sku) const override;

 protected:
  // In the catalog's order.
  const ProductList& Products() const { return products; }

  void BeginPurchase(const std::string& sku, const std::string& productId);
  // Null when nothing known is being bought under that store id.
  std::shared_ptr<const IProduct> GetActivePurchase(const std::string& productId) const;
  // Forgets the purchase, awarded or not. Returns the account that holds its award, if that is known.
  std::string CompletePurchase(const Sdk::StoreProduct& purchase);

  // Never throws, and sends the changed data to the backend at once. The award and the saves that it makes are kept
  // in one write, so until ForgetAward() the purchase counts as awarded, also in a later run. Each purchase has an
  // award of its own, so a second purchase of a product is no repeat of the first.
  void AwardProduct(const IProduct& product, const Sdk::StoreProduct& purchase);
  bool WasAwarded(const Sdk::StoreProduct& purchase) const;
  // The purchases of the product that have been awarded and not yet completed, whose transactions may be unknown.
  std::vector<Sdk::StoreProduct> AwardedPurchasesOf(const Sdk::StoreProduct& product) const;
  // The award's saves are gone from this device though the backend has not had them: their file was lost. The purchase
  // then counts as not awarded again, and stays pending.
  bool TakeBackLostAward(const Sdk::StoreProduct& purchase);
  void ForgetAward(const std::string& account, const Sdk::StoreProduct& purchase);
  // Resolves once the backend has acknowledged all that has been saved; see IStorageService::Flush().
  IPromise<> StoreAwards();

 private:
  void RegisterProduct(const std::shared_ptr<const IProduct>& product);
  Handle<LocalStorage<StorePurchaseState>> PurchaseState() const;

  Handle<IStorageService> storage;
  Handle<IRewardHandler> rewardHandler;
  ProductList products;
};

}  // namespace Orvane::Backend
