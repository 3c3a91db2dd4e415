/*
 * Collects the undo entries that are registered during the match and sells them back newest first.
 * A click checks, charges and then raises RevertLastEntryEvent with the entry taken off the
 * history; the undoing itself is left to that event's listeners. The number bought sets the next
 * price, and the button follows whether entries are left.
 */
#include "game/match/hud/revert_view.h"

#include "backend/foundation/utility/blockade.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/button.h"
#include "game/model/blockade_type.h"
#include "game/model/events/purchase_events.h"
#include "game/model/match/match_model.h"
#include "game/shell/config/revert_config.h"
#include "game/shell/player/player_service.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(RevertView);
void RevertView::Describe(Type<RevertView>& type) {
  type.Base<MatchHudPart>()
      .Inject(&RevertView::playerService)
      .Inject(&RevertView::revertConfig)
      .Inject(&RevertView::blockade)
      .Field("buttonContainer", &RevertView::buttonContainer)
      .Field("costText", &RevertView::costText);
}

void RevertView::HandleStarted() {
  eventService->AddListener<RegisterRevertEntry>(this, &RevertView::AddEntry);
  buttonContainer->GetComponentInChildren<Button>()->onClick += {this, &RevertView::RevertLastEntry};
  UpdateButtonContainer();
}

void RevertView::RevertLastEntry() {
  // The match is asked before the purse, so that the player is not sent to get coins for a move
  // that could not be undone.
  if (blockade->IsBlocked(BlockadeType::Input) || !OpenMatch() || !OpenMatch()->CanRevert(entries.Newest())) return;
  const std::int64_t price = RevertCost();
  if (!playerService->CanAfford(price, /*showOutOfCoins=*/true, /*checkFreePlays=*/false)) return;
  eventService->Raise(PurchaseRevertEvent(static_cast<int>(price)));
  playerService->SpendCoins(price);
  // The first undo costs GetCost(0), the second GetCost(1). Raised after the price is taken and
  // before UpdateButtonContainer, which shows the next one.
  ++revertCount;
  eventService->Raise(RevertLastEntryEvent(entries.Pop()));
  UpdateButtonContainer();
}

std::int64_t RevertView::RevertCost() const { return revertConfig->GetCost(revertCount); }

void RevertView::AddEntry(const RegisterRevertEntry& event) {
  entries.Add(event.entry);
  UpdateButtonContainer();
}

void RevertView::UpdateButtonContainer() {
  costText.Set(RevertCost());
  buttonContainer->SetActive(!entries.Empty());
}

void RevertView::OnMatchEnd() {
  // An entry registered after the end would go through UpdateButtonContainer and bring the button
  // back.
  eventService->RemoveListener<RegisterRevertEntry>(this, &RevertView::AddEntry);
  buttonContainer->SetActive(false);
}

}  // namespace Orvane::Solitaire
