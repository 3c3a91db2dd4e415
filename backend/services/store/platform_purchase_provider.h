// Sells through the device's app store. Purchases queue up and reach the store one at a time, once it is initialised.
// If that fails, so do they, and the next attempt to buy has it tried again.
//
// The store keeps a paid purchase until it is told that the game has finished it, which happens only once the backend
// has acknowledged the award. So one that is interrupted, or that comes before the player's data, is awarded later,
// and just once; a second purchase of the same product waits until the first is finished.
#pragma once

#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "backend/services/store/purchase_events.h"
#include "backend/services/store/purchase_provider.h"
#include "engine/core/routine_runner.h"
#include "sdk/purchasing.h"

namespace Orvane::Backend {

class IEventService;
class IPersistentObject;
class PurchaseProductOperation;

class PlatformPurchaseProvider final : public AbstractPurchaseProvider, public Sdk::IPurchaseListener {
 public:
  static void Describe(Type<PlatformPurchaseProvider>& type);

  void Initialize(const ProductList& catalog) override;
  IAsyncOperation<> Purchase(const std::string& sku) override;
  void RestorePurchases() override;

  void OnInitialized() override;
  void OnInitializeFailed(Sdk::StoreFailure reason) override;
  Sdk::PurchaseProcessing ProcessPurchase(const Sdk::StoreProduct& storeProduct) override;
  void OnPurchaseFailed(const Sdk::StoreProduct& storeProduct, Sdk::PurchaseFailure reason) override;

 private:
  void InitializeAdapter();
  std::shared_ptr<const IProduct> FirstWithStoreId(const std::string& storeId) const;
  bool AwaitPlayerData();
  void FinishOnceStored(const Sdk::StoreProduct& storeProduct);
  Routine Finish(Sdk::StoreProduct storeProduct);

  void StartNextPurchase();
  // False if there is none.
  bool FinishAwardedPurchasesOf(const Sdk::StoreProduct& product);
  std::shared_ptr<PurchaseProductOperation> TakeHead();
  bool IsAtHead(const std::shared_ptr<const IProduct>& product) const;

  void RaiseFlow(PurchaseFlow flow, const IProduct& product);
  void RaiseComplete(const std::shared_ptr<const IProduct>& product, std::optional<Sdk::PurchaseFailure> failure);

  Handle<Sdk::IPurchasing> store;
  Handle<IEventService> eventService;
  Handle<AsyncOperationFactory> operationFactory;
  Handle<RoutineRunner> routines;
  std::vector<Handle<IPersistentObject>> playerData;

  std::deque<std::shared_ptr<PurchaseProductOperation>> operations;
  bool headIsWithStore = false;
  // The awarded purchases that wait for the backend before they are finished, as PurchaseIdOf() names them.
  std::set<std::string> finishing;
  bool initialized = false;
  std::optional<Sdk::StoreFailure> initializationFailureReason;
};

}  // namespace Orvane::Backend
