// Testers' resets of what a player can have only once: the notice of new boosters, and the offers bought or shown.
// The resets of daily prizes kept by the server are in prize_resets.h.
#pragma once

#include <optional>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/services/local/local_storage.h"
#include "game/ui/store/store_events.h"

namespace Orvane::Solitaire {
class IPlayerService;
class PurchaseData;
class StorePlacementHandler;
class TimedOfferState;
}  // namespace Orvane::Solitaire

namespace Orvane::Solitaire::DebugTools {

// So that the new-feature popup guarded by the flag "seenPowersAdded" shows again.
class ResetSeenPowersAdded final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<ResetSeenPowersAdded>& type);

  void Reset();

 private:
  Handle<IPlayerService> playerService;
};

// Forgets the offers bought, the player's spending, the timed offers and their cooldowns, and lists the last hot
// offer that was seen again.
class ResetStoreOffers final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<ResetStoreOffers>& type);

  void Reset();

 protected:
  void HandleStarted() override;

 private:
  void OnHotOffer(const ToggleHotOfferEvent& event);

  Handle<PurchaseData> purchaseData;
  Handle<IPlayerService> playerService;
  Handle<Backend::LocalStorage<TimedOfferState>> timedOffers;
  Handle<StorePlacementHandler> handler;
  std::optional<StoreData> data;
};

}  // namespace Orvane::Solitaire::DebugTools
