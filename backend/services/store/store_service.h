// Sells the catalog's products for money, one purchase at a time. The catalog comes through the asset service, so it
// is empty until the first scene change is over.
#pragma once

#include <memory>
#include <string>

#include "backend/foundation/async/async_operation.h"
#include "backend/services/store/store_sku.h"

namespace Orvane::Backend {

class IStoreService {
 public:
  virtual ~IStoreService() = default;

  // By GenericID; null when there is none.
  virtual std::shared_ptr<const IProduct> FindProduct(const std::string& sku) const = 0;
  // Succeeds after the product has been awarded. It may have failed already; its message is written for the player.
  virtual IAsyncOperation<> Purchase(const std::string& sku) = 0;
  virtual void RestorePurchases() = 0;
};

}  // namespace Orvane::Backend
