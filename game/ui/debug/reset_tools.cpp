/*
 * Puts back local and player state so that one-time notices and offers can appear again.
 * ResetStoreOffers listens from its start for hot offers, because Reset can only raise again one
 * that it has seen.
 */
#include "game/ui/debug/reset_tools.h"

#include "game/shell/player/player_data.h"
#include "game/shell/player/player_records.h"
#include "game/shell/player/player_service.h"
#include "game/ui/store/purchase_data.h"
#include "game/ui/store/timed_offers.h"

namespace Orvane::Solitaire::DebugTools {

ORVANE_TYPE(ResetSeenPowersAdded);
void ResetSeenPowersAdded::Describe(Type<ResetSeenPowersAdded>& type) {
  type.Base<OVBehaviour>().Inject(&ResetSeenPowersAdded::playerService).Method("Reset", &ResetSeenPowersAdded::Reset);
}

void ResetSeenPowersAdded::Reset() { playerService->GetFlagData().SetFlag("seenPowersAdded", false); }

ORVANE_TYPE(ResetStoreOffers);
void ResetStoreOffers::Describe(Type<ResetStoreOffers>& type) {
  type.Base<OVBehaviour>()
      .Inject(&ResetStoreOffers::purchaseData)
      .Inject(&ResetStoreOffers::playerService)
      .Inject(&ResetStoreOffers::timedOffers)
      .Method("Reset", &ResetStoreOffers::Reset);
}

void ResetStoreOffers::HandleStarted() {
  eventService->AddListener<ToggleHotOfferEvent>(this, &ResetStoreOffers::OnHotOffer);
}

void ResetStoreOffers::OnHotOffer(const ToggleHotOfferEvent& event) {
  // Taken from every toggle, whether it shows or hides the offer, so an offer that has since been
  // hidden can still be brought back.
  handler = event.handler;
  data = event.data;
}

void ResetStoreOffers::Reset() {
  // Saved before Notify, so whatever reacts to the change does so when the cleared record has
  // already been handed to storage.
  purchaseData->Reset();
  purchaseData->Save();
  purchaseData->Notify();
  PlayerData& player = playerService->GetPlayerData();
  player.SetLifetimeValue(0);
  player.SetLevelsCompletedThisSession(0);
  timedOffers->Value().ClearAll();
  timedOffers->Save();
  // Raised last, once purchases and timed offers are cleared. Does nothing if no hot offer was
  // seen since the start.
  if (data) eventService->Raise(ToggleHotOfferEvent(true, handler, *data));
}

}  // namespace Orvane::Solitaire::DebugTools
