/*
 * Turns each PurchaseCompleteEvent into a record and pushes it to the storage service, under the
 * player's success or fail path. A success also adds its price to the player's lifetime value and
 * is pushed a second time under the path of the day. One reading of the clock gives both the date
 * in the record and the day in the path, so the two cannot disagree around midnight.
 */
#include "game/features/purchase_history/purchase_history_service.h"

#include <cmath>
#include <ctime>

#include <fmt/format.h>

#include "backend/foundation/events/event_service.h"
#include "backend/foundation/utility/platform.h"
#include "backend/services/storage/storage_service.h"
#include "backend/services/store/purchase_events.h"
#include "backend/services/store/store_sku.h"
#include "engine/core/clock.h"
#include "game/shell/player/player_service.h"

namespace Orvane::Solitaire {
namespace {

// gmtime_r writes into the caller's own struct, where gmtime would share one between callers. In
// the result months count from 0 and years from 1900, hence the 1 and the 1900 added in the texts
// below.
std::tm UtcTime(std::int64_t unixSeconds) {
  const auto time = static_cast<std::time_t>(unixSeconds);
  std::tm utc{};
  gmtime_r(&time, &utc);
  return utc;
}

// As a device set to US English writes its short date and long time: "3/9/2024 4:05:07 PM".
std::string DateText(const std::tm& utc) {
  // Hours 0 and 12 are both written as 12 and told apart by AM and PM: 0 gives "12 AM", 12 gives
  // "12 PM", 16 gives "4 PM".
  const int hour = utc.tm_hour % 12 == 0 ? 12 : utc.tm_hour % 12;
  return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", utc.tm_mon + 1, utc.tm_mday, utc.tm_year + 1900, hour, utc.tm_min,
                     utc.tm_sec, utc.tm_hour < 12 ? "AM" : "PM");
}

// Each part is a level of the path, without leading zeros: "2024/3/9".
std::string DayPath(const std::tm& utc) {
  return fmt::format("{}/{}/{}", utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
}

}  // namespace

ORVANE_TYPE(PurchaseHistoryConfig);
void PurchaseHistoryConfig::Describe(Type<PurchaseHistoryConfig>& type) {
  type.Base<RemoteBackendServiceConfig>()
      .Field("successPath", &PurchaseHistoryConfig::successPath)
      .Field("failPath", &PurchaseHistoryConfig::failPath)
      .Field("dailyPath", &PurchaseHistoryConfig::dailyPath);
}

void PurchaseHistoryData::Describe(Type<PurchaseHistoryData>& type) {
  // These strings become the keys of the stored records, so renaming one splits the data: older
  // records keep the old key.
  type.Field("uid", &PurchaseHistoryData::uid)
      .Field("date", &PurchaseHistoryData::date)
      .Field("sku", &PurchaseHistoryData::sku)
      .Field("productGenericID", &PurchaseHistoryData::productGenericID)
      .Field("failReason", &PurchaseHistoryData::failReason)
      .Field("platform", &PurchaseHistoryData::platform);
}

ORVANE_TYPE(PurchaseHistoryService);
void PurchaseHistoryService::Describe(Type<PurchaseHistoryService>& type) {
  type.Base<AbstractService>()
      .Implements<IPurchaseHistoryService>()
      .Inject(&PurchaseHistoryService::storageService)
      .Inject(&PurchaseHistoryService::user)
      .Inject(&PurchaseHistoryService::playerService)
      .Inject(&PurchaseHistoryService::clock)
      .Inject(&PurchaseHistoryService::Initialize);
}

void PurchaseHistoryService::Initialize(Backend::IEventService& eventService) {
  eventService.AddListener<Backend::PurchaseCompleteEvent>(this, &PurchaseHistoryService::OnPurchase);
}

void PurchaseHistoryService::OnPurchase(const Backend::PurchaseCompleteEvent& event) {
  // A purchase counts as a success exactly when the event carries no failure reason, so the reason
  // is read only in the other case.
  const bool success = !event.failureReason;
  const std::tm now = UtcTime(clock->UnixSeconds());
  const std::string uid = user->Value()->ID();

  PurchaseHistoryData record;
  record.date = DateText(now);
  record.sku = event.sku;
  record.productGenericID = event.product ? event.product->GenericID() : "";
  record.platform = Backend::PlatformUtility::GetPlatformString();
  if (!success) record.failReason = EnumName(*event.failureReason);
  // The uid field is still empty here, since the path already names the player. The path is a
  // pattern from the configuration, so its placeholders can be checked only at run time.
  storageService->Push(record, fmt::format(fmt::runtime(success ? Config().successPath : Config().failPath), uid));
  // A failure ends here: it adds nothing to the lifetime value and does not appear in the daily
  // records.
  if (!success) return;

  // A purchase that the store reports without its product has no price to count.
  if (event.product) {
    PlayerData& player = playerService->GetPlayerData();
    // In hundredths, cut short: 19.99 counts as 1998.
    player.SetLifetimeValue(player.LifetimeValue() + static_cast<int>(std::trunc(event.product->Cost() * 100)));
  }
  // The daily path holds the purchases of all players, so from here on the record itself has to
  // say whose it is.
  record.uid = uid;
  storageService->Push(record, fmt::format(fmt::runtime(Config().dailyPath), DayPath(now)));
}

}  // namespace Orvane::Solitaire
