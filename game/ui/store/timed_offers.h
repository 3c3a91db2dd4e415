// Offers that last a while: a placement shows one and keeps it on this device, where a button with a countdown opens
// it again until its time is up. Each kind has one slot, and after an offer a new one of its kind waits for the
// offer's cooldown. Times are the device clock's Unix seconds.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/services/local/local_storage.h"
#include "engine/scene/call_list.h"
#include "game/ui/store/store_controller.h"
#include "game/ui/store/store_placement_handler.h"

namespace Orvane {
class Clock;
}

namespace Orvane::Backend {
class IAssetService;
class IGameService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class ElementCycler;
class PurchaseData;
class TimerDisplay;

enum class TimedOfferType { TimedOffer = 0, Wild3ItemStore = 1 };
ORVANE_ENUM(TimedOfferType, TimedOffer, Wild3ItemStore)

// The placement's data: a store record with its time.
struct TimedOfferData : StoreData {
  static void Describe(Type<TimedOfferData>& type);

  // Seconds that it lasts once shown.
  int duration = 0;
  TimedOfferType offerType = TimedOfferType::TimedOffer;
  // Seconds from its showing until another of its kind may show.
  int cooldown = 0;
};

// Kept in the file "TimedOfferState.json". Only its callers save it.
class TimedOfferState {
 public:
  struct Offer {
    static void Describe(Type<Offer>& type);

    const TimedOfferData& Data() const { return data; }
    std::int64_t ValidUntil() const { return validUntil; }
    std::int64_t Cooldown() const { return cooldown; }

    TimedOfferData data;
    // Valid while the clock is before it.
    std::int64_t validUntil = 0;
    std::int64_t cooldown = 0;
  };

  static void Describe(Type<TimedOfferState>& type);

  void SetOffer(TimedOfferType type, const TimedOfferData& record, std::int64_t now);
  const Offer* GetOffer(TimedOfferType type) const;
  void Clear(TimedOfferType type);
  void ClearAll();

  Event<TimedOfferType> offerChanged;

 private:
  // Moves an older file's single offer into its slot, and forgets the offers at a sign-out.
  void Initialize(Backend::IGameService& gameService);

  // By the kind's name.
  std::map<std::string, Offer, std::less<>> offers;
  // The older file's single offer.
  std::optional<TimedOfferData> offer;
  std::int64_t validUntil = 0;
};

class TimedOfferPlacementHandler final : public StorePlacementHandler {
 public:
  static void Describe(Type<TimedOfferPlacementHandler>& type);

  void Invoke(const Json& data, Callback<> continuation) override;
  Backend::AssetReference Template() const override;

 private:
  Handle<Backend::LocalStorage<TimedOfferState>> state;
  Handle<Clock> clock;
  Backend::AssetReference templateOverride;
};

class TimedOfferStoreController final : public StoreController {
 public:
  static void Describe(Type<TimedOfferStoreController>& type);

  void Initialize(const StoreData& shown) override;

 protected:
  void OnPurchaseSuccess(const StoreItemSKU& sku) override;

 private:
  Handle<PurchaseData> purchaseData;
  Handle<Backend::LocalStorage<TimedOfferState>> state;
  TimedOfferType offerType = TimedOfferType::TimedOffer;
  StoreData data;
};

// Shows itself in its cycler while an offer of its kind lasts.
class TimedOfferButton final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<TimedOfferButton>& type);

  void Expire();
  void Click();

 protected:
  void HandleCreated() override;
  void HandleDestroyed() override;

 private:
  void OnOfferChanged(TimedOfferType changed);
  bool IsValid() const;

  Handle<Backend::IAssetService> assetService;
  Handle<Backend::LocalStorage<TimedOfferState>> state;
  Handle<Clock> clock;
  TimedOfferType type = TimedOfferType::TimedOffer;
  // Whose template shows an offer that names none.
  std::shared_ptr<StorePlacementHandler> handler;
  Handle<ElementCycler> cycler;
};

// Counts down to the end of its kind's offer, on real time, and redraws only when the shown second changes.
class TimedOfferTimer final : public Component {
 public:
  static void Describe(Type<TimedOfferTimer>& type);

 protected:
  void HandleEnabled() override;
  void HandleDestroyed() override;

 private:
  void OnOfferChanged(TimedOfferType changed);
  // To the offer's end, in Unix seconds.
  void StartCountdown(std::int64_t validUntil);
  Routine Countdown(double seconds);

  Handle<Backend::LocalStorage<TimedOfferState>> state;
  Handle<Clock> clock;
  TimedOfferType type = TimedOfferType::TimedOffer;
  Handle<TimerDisplay> display;
  // Real seconds between looks at the clock.
  float frequency = 0.5f;
  CallList<> onTimerEnd;

  RoutineHandle countdown;
  bool listening = false;
};

}  // namespace Orvane::Solitaire
