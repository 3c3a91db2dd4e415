#include "backend/services/store/platform_purchase_provider.h"

#include <algorithm>

#include "backend/foundation/async/operation_factory.h"
#include "backend/foundation/events/event_service.h"
#include "backend/services/storage/persistent_object.h"
#include "engine/core/log.h"

namespace Orvane::Backend {
namespace {

// Between attempts to have an award acknowledged, while the backend cannot be reached.
constexpr double kFinishRetrySeconds = 2;

constexpr const char* kInvalidProductId = "Invalid product ID specified";
constexpr const char* kProductUnavailable =
    "Unable to purchase '{0}'; either the product could not be found, or it is unavailable.";
constexpr const char* kUnknownInitializationError = "Purchasing is currently unavailable.  Please try again later.";
constexpr const char* kPurchasingUnavailable =
    "Purchasing is currently unavailable.  Please ensure you're logged into the Google Play Store and try again.";

std::string MessageFor(Sdk::StoreFailure reason) {
  return reason == Sdk::StoreFailure::StoreUnusable ? kPurchasingUnavailable : kUnknownInitializationError;
}

const std::string& StoreIdOf(const IProduct& product) {
  return product.CurrentPlatformID().empty() ? product.GenericID() : product.CurrentPlatformID();
}

Sdk::ProductDefinition DefinitionOf(const IProduct& product) {
  using enum Sdk::AppStore;
  Sdk::ProductDefinition definition{product.GenericID(),
                                    {{product.AppleAppStoreID(), Apple},
                                     {product.GooglePlayID(), GooglePlay},
                                     {product.AmazonAppsID(), Amazon},
                                     {product.SocialNetworkID(), SocialNetwork}},
                                    product.Cost()};
  std::erase_if(definition.storeIds, [](const auto& storeId) { return storeId.id.empty(); });
  return definition;
}

}  // namespace

// Succeeds in the step after Succeed(), when every listener has heard of the purchase.
class PurchaseProductOperation final : public AsyncOperation<> {
 public:
  explicit PurchaseProductOperation(std::shared_ptr<const IProduct> product) : product(std::move(product)) {}

  const std::shared_ptr<const IProduct>& Product() const { return product; }
  void Succeed() { completed = true; }

  // A caller's failure handler must not hold up the queue.
  void Abort(const std::string& message) override {
    Log::Guard("Purchase", [&] { Fail(message); });
  }
  // The player said no: the callers hear of it as of a failure, but it is no fault to log. Operations start one a
  // frame, so the store may answer before this one has started, when it cannot be cancelled yet; it is then
  // cancelled as it starts.
  void Decline(const std::string& message) {
    if (State() == OperationState::None) {
      declined = message;
      return;
    }
    Log::Guard("Purchase", [&] { Cancel(message); });
  }

 private:
  Routine Run() override {
    if (declined) Decline(*declined);
    while (IsRunning() && !completed) co_yield NextFrame{};
    Complete();
  }

  std::shared_ptr<const IProduct> product;
  bool completed = false;
  std::optional<std::string> declined;
};

ORVANE_TYPE(PlatformPurchaseProvider);
void PlatformPurchaseProvider::Describe(Type<PlatformPurchaseProvider>& type) {
  type.Base<AbstractPurchaseProvider>()
      .Inject(&PlatformPurchaseProvider::store)
      .Inject(&PlatformPurchaseProvider::eventService)
      .Inject(&PlatformPurchaseProvider::operationFactory)
      .Inject(&PlatformPurchaseProvider::routines)
      .Inject(&PlatformPurchaseProvider::playerData);
}

void PlatformPurchaseProvider::Initialize(const ProductList& catalog) {
  AbstractPurchaseProvider::Initialize(catalog);
  InitializeAdapter();
}

// Products that share a store id are all sold through the first of them.
void PlatformPurchaseProvider::InitializeAdapter() {
  std::vector<Sdk::ProductDefinition> catalog;
  for (const auto& product : Products()) {
    if (FirstWithStoreId(StoreIdOf(*product)) == product) catalog.push_back(DefinitionOf(*product));
  }
  store->Initialize(this, std::move(catalog));
}

std::shared_ptr<const IProduct> PlatformPurchaseProvider::FirstWithStoreId(const std::string& storeId) const {
  const auto found = std::ranges::find_if(Products(), [&](const auto& each) { return StoreIdOf(*each) == storeId; });
  return found != Products().end() ? *found : nullptr;
}

IAsyncOperation<> PlatformPurchaseProvider::Purchase(const std::string& sku) {
  const auto operation = operationFactory->CreateAndRun<PurchaseProductOperation>(FindProduct(sku));
  if (initializationFailureReason) {
    operation->Abort(MessageFor(*initializationFailureReason));
    InitializeAdapter();
  } else if (!operation->Product()) {
    operation->Abort(kInvalidProductId);
  } else {
    RaiseFlow(PurchaseFlow::Initiated, *operation->Product());
    operations.push_back(operation);
    StartNextPurchase();
  }
  return operation;
}

void PlatformPurchaseProvider::RestorePurchases() {
  if (initialized) store->RestoreTransactions();
}

void PlatformPurchaseProvider::OnInitialized() {
  initialized = true;
  initializationFailureReason.reset();
  StartNextPurchase();
}

void PlatformPurchaseProvider::OnInitializeFailed(Sdk::StoreFailure reason) {
  Log::Error("Store initialization failed: {0}", EnumName(reason));
  initialized = false;
  initializationFailureReason = reason;
  while (!operations.empty()) TakeHead()->Abort(MessageFor(reason));
}

// The purchase stays with the store until the backend has the award: a crash before that ends in this again, at the
// next start, and finds the purchase awarded.
Sdk::PurchaseProcessing PlatformPurchaseProvider::ProcessPurchase(const Sdk::StoreProduct& storeProduct) {
  const std::string& storeId = storeProduct.storeSpecificId;
  if (!WasAwarded(storeProduct)) {
    std::shared_ptr<const IProduct> product = GetActivePurchase(storeId);
    // The record may be lost, but the player has paid.
    if (!product) product = FirstWithStoreId(storeId);
    if (!product) {
      Log::Error("The store reports a purchase of '{}', which is not in the catalog", storeId);
      return Sdk::PurchaseProcessing::Pending;
    }
    if (AwaitPlayerData()) return Sdk::PurchaseProcessing::Pending;

    const bool wasAwaited = IsAtHead(product);
    RaiseFlow(PurchaseFlow::Completed, *product);
    AwardProduct(*product, storeProduct);
    RaiseFlow(PurchaseFlow::Redeemed, *product);
    RaiseComplete(product, std::nullopt);
    if (wasAwaited) {
      TakeHead()->Succeed();
      StartNextPurchase();
    }
  }
  FinishOnceStored(storeProduct);
  return Sdk::PurchaseProcessing::Pending;
}

void PlatformPurchaseProvider::FinishOnceStored(const Sdk::StoreProduct& storeProduct) {
  if (finishing.insert(PurchaseIdOf(storeProduct)).second) routines->Start(*this, Finish(storeProduct));
}

Routine PlatformPurchaseProvider::Finish(Sdk::StoreProduct storeProduct) {
  for (;;) {
    const IPromise<> stored = StoreAwards();
    while (stored.IsPending()) co_yield NextFrame{};
    if (stored.IsResolved()) break;
    co_yield WaitForRealSeconds{kFinishRetrySeconds};
  }
  finishing.erase(PurchaseIdOf(storeProduct));
  // The store reports it again, and it is awarded once more.
  if (TakeBackLostAward(storeProduct)) co_return RestorePurchases();
  // The award is forgotten last, so that whatever moment the game ends at, the purchase is either still awarded or
  // finished with the store.
  Log::Info("The backend has the award of the purchase '{}', which is finished with the store",
            PurchaseIdOf(storeProduct));
  const std::string account = CompletePurchase(storeProduct);
  store->ConfirmPendingPurchase(storeProduct);
  ForgetAward(account, storeProduct);
  StartNextPurchase();
}

void PlatformPurchaseProvider::OnPurchaseFailed(const Sdk::StoreProduct& storeProduct, Sdk::PurchaseFailure reason) {
  const std::shared_ptr<const IProduct> product = GetActivePurchase(storeProduct.storeSpecificId);
  // A late report of one that is already paid for and awarded.
  if (!product || WasAwarded(storeProduct)) return;
  CompletePurchase(storeProduct);

  const bool wasAwaited = IsAtHead(product);
  RaiseFlow(reason == Sdk::PurchaseFailure::UserCancelled ? PurchaseFlow::Canceled : PurchaseFlow::Failed, *product);
  RaiseComplete(product, reason);
  if (wasAwaited) {
    const std::string message = fmt::format("Failed to purchase '{0}': {1}", product->GenericID(), EnumName(reason));
    const auto head = TakeHead();
    if (reason == Sdk::PurchaseFailure::UserCancelled) {
      head->Decline(message);
    } else {
      head->Abort(message);
    }
    StartNextPurchase();
  }
}

// What is added to a record that has not been loaded yet is lost when it is. True if there is such a one; the store is
// then asked to report again later.
bool PlatformPurchaseProvider::AwaitPlayerData() {
  const auto missing = std::ranges::find_if(playerData, [](const auto& record) { return !record->Connected(); });
  if (missing == playerData.end()) return false;
  (*missing)->WhenConnected({this, &PlatformPurchaseProvider::RestorePurchases});
  return true;
}

void PlatformPurchaseProvider::StartNextPurchase() {
  while (initialized && !headIsWithStore && !operations.empty()) {
    const std::shared_ptr<const IProduct> product = operations.front()->Product();
    const auto offered = store->FindProduct(FirstWithStoreId(StoreIdOf(*product))->GenericID());
    // One purchase of a product at a time, until the store has finished those that have been awarded.
    if (offered && FinishAwardedPurchasesOf(*offered)) return;
    if (offered && offered->isAvailable) {
      headIsWithStore = true;
      BeginPurchase(product->GenericID(), offered->storeSpecificId);
      store->InitiatePurchase(*offered);
    } else {
      TakeHead()->Abort(fmt::format(kProductUnavailable, product->GenericID()));
    }
  }
}

bool PlatformPurchaseProvider::FinishAwardedPurchasesOf(const Sdk::StoreProduct& product) {
  std::vector<Sdk::StoreProduct> awarded = AwardedPurchasesOf(product);
  // Held by the unanswered saves of an older version.
  if (awarded.empty() && WasAwarded(product)) awarded.push_back(product);
  std::ranges::for_each(awarded, [this](const auto& purchase) { FinishOnceStored(purchase); });
  return !awarded.empty();
}

// Taken off before it is settled, because its handlers may well buy again.
std::shared_ptr<PurchaseProductOperation> PlatformPurchaseProvider::TakeHead() {
  auto head = std::move(operations.front());
  operations.pop_front();
  headIsWithStore = false;
  return head;
}

bool PlatformPurchaseProvider::IsAtHead(const std::shared_ptr<const IProduct>& product) const {
  return !operations.empty() && operations.front()->Product() == product;
}

// These two are guarded, so that no listener can leave a purchase half done.
void PlatformPurchaseProvider::RaiseFlow(PurchaseFlow flow, const IProduct& product) {
  Log::Guard("PurchaseFlowEvent",
             [&] { eventService->Raise(PurchaseFlowEvent(flow, product.GenericID(), product.Cost())); });
}

void PlatformPurchaseProvider::RaiseComplete(const std::shared_ptr<const IProduct>& product,
                                             std::optional<Sdk::PurchaseFailure> failure) {
  PurchaseCompleteEvent event;
  event.sku = product->GenericID();
  event.product = product;
  event.failureReason = failure;
  Log::Guard("PurchaseCompleteEvent", [&] { eventService->Raise(event); });
}

}  // namespace Orvane::Backend
