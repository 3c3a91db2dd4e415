/*
 * Turns placements into ShowStoreEvents. Each Invoke() obtains a record, from the placement's data
 * or from the server, and hands it to ShowStore(), which checks it against the player's purchases
 * and loads whatever the virtual Template() names. The continuation must run on every way out, or
 * the placements behind this one would wait; when a store is shown, the event carries it along.
 * The offer handlers also raise a ToggleHotOfferEvent, but only for an offer that was shown.
 */
#include "game/ui/store/store_placement_handler.h"

#include "backend/foundation/events/event_service.h"
#include "backend/services/asset/asset_service.h"
#include "backend/services/functions/async_call.h"
#include "backend/services/game_config/game_service.h"
#include "game/ui/store/purchase_data.h"
#include "game/widgets/popups/load_template.h"

namespace Orvane::Solitaire {
namespace {

// The reply of "store/offer".
struct GetHotOffer : Backend::AsyncCall<GetHotOffer> {
  static void Describe(Type<GetHotOffer>& type) { type.Base<AsyncCall>().Field("offer", &GetHotOffer::offer).Key("o"); }
  std::string GetCallURL() const override { return "store/offer"; }

  // None when the server proposes nothing.
  std::optional<StoreData> offer;
};

}  // namespace

ORVANE_TYPE(GetHotOffer);

Backend::AssetReference TemplateOverride(const std::string& asset) {
  if (asset.empty()) return {};
  Backend::AssetReference reference;
  // A text that cannot be parsed leaves the reference empty, so callers fall back on their own
  // template.
  Log::Guard("An offer's template", [&] { reference = Backend::AssetReference::FromString(asset); });
  return reference;
}

ORVANE_TYPE(StorePlacementHandler);
void StorePlacementHandler::Describe(Type<StorePlacementHandler>& type) {
  type.Base<AbstractPlacementHandler>()
      .Inject(&StorePlacementHandler::eventService)
      .Inject(&StorePlacementHandler::assetService)
      .Inject(&StorePlacementHandler::purchaseData)
      .Field("template", &StorePlacementHandler::storeTemplate);
}

void StorePlacementHandler::Invoke(const Json& data, Callback<> continuation) {
  const auto record = ReadPlacementData<StoreData>(data);
  if (!record) return continuation();
  ShowStore(*record, std::move(continuation));
}

bool StorePlacementHandler::IsValidStoreForPlayer(const std::optional<StoreData>& record) const {
  if (!record || record->items.empty()) return false;
  // An id of 0 skips the purchase check, so such a store is valid however often it was bought
  // from.
  return record->id == 0 || !purchaseData->HasPurchased(record->id);
}

bool StorePlacementHandler::ShowStore(const StoreData& record, Callback<> continuation) {
  if (!IsValidStoreForPlayer(record)) {
    // Nothing will be raised to carry the continuation, so it runs here, before the caller learns
    // of the false.
    if (continuation) continuation();
    return false;
  }
  // Virtual, so a handler that overrides it must have its template in place before it calls
  // ShowStore().
  const Backend::AssetReference shown = Template();
  eventService->Raise(
      ShowStoreEvent(shown.Name(), LoadTemplate(*assetService, shown), record, std::move(continuation)));
  return true;
}

ORVANE_TYPE(HotOfferPlacementHandler);
void HotOfferPlacementHandler::Describe(Type<HotOfferPlacementHandler>& type) {
  type.Base<StorePlacementHandler>().Inject(&HotOfferPlacementHandler::gameService);
}

Backend::AssetReference HotOfferPlacementHandler::Template() const {
  return templateAsset ? templateAsset : StorePlacementHandler::Template();
}

void HotOfferPlacementHandler::Invoke(const Json&, Callback<> continuation) {
  const auto onReply = [this, continuation](const std::shared_ptr<GetHotOffer>& reply) {
    if (!reply->offer) return continuation();
    // Set before ShowStore(), which reads it through Template(). It is assigned for each offer,
    // even one without an asset, so the template of an earlier offer does not carry over.
    templateAsset = TemplateOverride(reply->offer->asset);
    if (ShowStore(*reply->offer, continuation)) {
      // The handler goes along so that the offer can be shown again later, with the template that
      // it still holds.
      eventService->Raise(ToggleHotOfferEvent(true, this, *reply->offer));
    }
  };
  // A failed call proposes nothing, and the next placement goes on.
  gameService->Get<GetHotOffer>().Then(this, onReply, [continuation] { continuation(); });
}

ORVANE_TYPE(SpecialOfferPlacementHandler);

void SpecialOfferPlacementHandler::Invoke(const Json& data, Callback<> continuation) {
  const auto record = ReadPlacementData<StoreData>(data);
  if (!record) return continuation();
  // Only the continuation is moved away; the record is still needed for the event.
  if (ShowStore(*record, std::move(continuation))) eventService->Raise(ToggleHotOfferEvent(true, this, *record));
}

}  // namespace Orvane::Solitaire
