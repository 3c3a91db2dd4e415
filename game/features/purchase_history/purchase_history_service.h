// Keeps a record of every purchase for money in the cloud database: each player's own successes and failures, and the
// successes of all players by day. Nothing in the game reads them back; a write that fails is lost. It only listens,
// so its configuration has it made at the start.
#pragma once

#include <string>

#include "backend/foundation/service/service_config.h"
#include "backend/services/authentication/user.h"

namespace Orvane {
class Clock;
}

namespace Orvane::Backend {
class IEventService;
class IStorageService;
struct PurchaseCompleteEvent;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class IPlayerService;
class PurchaseHistoryService;

class PurchaseHistoryConfig final
    : public Backend::RemoteBackendServiceConfig<PurchaseHistoryConfig, PurchaseHistoryService> {
 public:
  static void Describe(Type<PurchaseHistoryConfig>& type);

  // Database paths. {0} is the user's id in the first two, and the UTC date as "yyyy/M/d" in the last.
  std::string successPath;
  std::string failPath;
  std::string dailyPath;
};

// One record. Its keys are the field names.
struct PurchaseHistoryData {
  static void Describe(Type<PurchaseHistoryData>& type);

  // In the daily records only.
  std::string uid;
  // The UTC date and time, as the player would read them.
  std::string date;
  std::string sku;
  // Empty when the purchase names no product.
  std::string productGenericID;
  // In failures only: the store's reason.
  std::string failReason;
  std::string platform;
};

class IPurchaseHistoryService {
 public:
  virtual ~IPurchaseHistoryService() = default;
};

class PurchaseHistoryService final : public Backend::AbstractService<PurchaseHistoryConfig>,
                                     public IPurchaseHistoryService {
 public:
  static void Describe(Type<PurchaseHistoryService>& type);

 private:
  void Initialize(Backend::IEventService& eventService);
  void OnPurchase(const Backend::PurchaseCompleteEvent& event);

  Handle<Backend::IStorageService> storageService;
  Handle<Backend::UserFuture> user;
  Handle<IPlayerService> playerService;
  Handle<Clock> clock;
};

}  // namespace Orvane::Solitaire
