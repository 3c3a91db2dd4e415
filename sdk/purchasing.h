// The device's app store: consumable in-app purchases, and the game's own page. The store reports to a listener,
// always in a later frame, because it also has news that nobody asked for: a purchase that was paid but not finished
// is reported again after each initialisation, in this run or a later one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/types/enum.h"

namespace Orvane::Sdk {

enum class AppStore { Apple, GooglePlay, Amazon, SocialNetwork };

// A product as the game registers it.
struct ProductDefinition {
  struct StoreId {
    std::string id;
    AppStore store = AppStore::GooglePlay;
  };

  std::string id;
  // A store that is not listed knows the product by `id`.
  std::vector<StoreId> storeIds;
  // In dollars, for a store that has no price list of its own; 0 shows no price.
  double price = 0;
};

// A product as the store knows it. In a report of a purchase it also names the purchase: two purchases of one product
// differ in their transaction.
struct StoreProduct {
  std::string id;
  std::string storeSpecificId;
  bool isAvailable = false;
  // Empty outside a purchase, and in a purchase that a store recorded before it named its transactions.
  std::string transactionId;
};

enum class StoreFailure { StoreUnusable, Unknown };
ORVANE_ENUM(StoreFailure, StoreUnusable, Unknown)

enum class PurchaseFailure { UserCancelled, PaymentDeclined, ProductUnavailable, Unknown };
ORVANE_ENUM(PurchaseFailure, UserCancelled, PaymentDeclined, ProductUnavailable, Unknown)

enum class PurchaseProcessing { Finished, Pending };

// Implemented by an Object.
class IPurchaseListener {
 public:
  virtual ~IPurchaseListener() = default;

  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(StoreFailure reason) = 0;
  // The product is paid for. Unless this returns Finished, the store keeps the purchase.
  virtual PurchaseProcessing ProcessPurchase(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason) = 0;
};

class IPurchasing {
 public:
  virtual ~IPurchasing() = default;

  // May be called again, which replaces the listener and the catalog.
  virtual void Initialize(Handle<IPurchaseListener> listener, std::vector<ProductDefinition> catalog) = 0;
  // None for an id that is not in the catalog, and until the store is initialised.
  virtual std::optional<StoreProduct> FindProduct(const std::string& id) const = 0;
  // Ends in ProcessPurchase() or OnPurchaseFailed().
  virtual void InitiatePurchase(const StoreProduct& product) = 0;
  // Finishes one purchase that ProcessPurchase() left pending; the store then stops reporting it. Without a
  // transaction, the oldest purchase of the product.
  virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
  // Reports the unfinished purchases again.
  virtual void RestoreTransactions() = 0;
};

class IStorePage {
 public:
  virtual ~IStorePage() = default;

  // Shows the game's page, where the player can rate it. Never throws.
  virtual void Open() = 0;
};

}  // namespace Orvane::Sdk
