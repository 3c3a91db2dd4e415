// The placements that open a store: "store", whose data is the store record, and the offers. An offer shows only
// while the player has not bought it; whatever is not shown lets the next placement go on at once, and one that is
// shown lets it go on when its popup has closed.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/services/asset/asset_reference.h"
#include "backend/services/placements/placement_handler.h"
#include "engine/core/log.h"
#include "engine/core/types/serialization.h"
#include "game/ui/store/store_events.h"

namespace Orvane::Backend {
class IAssetService;
class IEventService;
class IGameService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class PurchaseData;

class StorePlacementHandler : public Backend::AbstractPlacementHandler {
 public:
  static void Describe(Type<StorePlacementHandler>& type);

  void Invoke(const Json& data, Callback<> continuation) override;

  // False, and the continuation runs now, for a record without items or an offer that was bought.
  bool ShowStore(const StoreData& record, Callback<> continuation);
  bool IsValidStoreForPlayer(const std::optional<StoreData>& record) const;

  // What ShowStore() loads.
  virtual Backend::AssetReference Template() const { return storeTemplate; }

 protected:
  Handle<Backend::IEventService> eventService;
  Handle<Backend::IAssetService> assetService;
  Handle<PurchaseData> purchaseData;

 private:
  Backend::AssetReference storeTemplate;
};

// Asks the server for the current hot offer; the placement's own data means nothing.
class HotOfferPlacementHandler final : public StorePlacementHandler {
 public:
  static void Describe(Type<HotOfferPlacementHandler>& type);

  void Invoke(const Json& data, Callback<> continuation) override;
  // That of the last offer received, if it named one.
  Backend::AssetReference Template() const override;

 private:
  Handle<Backend::IGameService> gameService;
  Backend::AssetReference templateAsset;
};

// The placement's data is the offer.
class SpecialOfferPlacementHandler final : public StorePlacementHandler {
 public:
  void Invoke(const Json& data, Callback<> continuation) override;
};

// A record read from a placement's data, or none, logged, when it does not fit.
template <class T>
std::optional<T> ReadPlacementData(const Json& data) {
  std::optional<T> record;
  Log::Guard("A store placement's data", [&] { record = FromJson<T>(data); });
  return record;
}

// An empty text gives none; a text that is not "name#guid" is logged and gives none.
Backend::AssetReference TemplateOverride(const std::string& asset);

}  // namespace Orvane::Solitaire
