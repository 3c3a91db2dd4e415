/*
 * Takes back the last move for a price and keeps the button in step with the model. Revert changes
 * the model and then raises EndTurnEvent, which brings control back to UpdateButton through the
 * listener.
 */
#include "game/match/classic/screen/undo_view.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "game/model/classic/abstract_match_model.h"
#include "game/model/classic/classic_events.h"
#include "game/model/events/match_events.h"
#include "game/model/events/purchase_events.h"
#include "game/shell/player/player_service.h"

namespace Orvane::Solitaire::Klondike {

ORVANE_TYPE(UndoView);
void UndoView::Describe(Type<UndoView>& type) {
  type.Base<OVBehaviour>()
      .Inject(&UndoView::model)
      .Inject(&UndoView::playerService)
      .Field("button", &UndoView::button)
      .Field("costText", &UndoView::costText)
      .Field("cost", &UndoView::cost)
      .Method("Revert", &UndoView::Revert);
}

void UndoView::HandleStarted() {
  eventService->AddListener<EndTurnEvent>(this, &UndoView::UpdateButton);
  eventService->AddListener<MatchEndEvent>(this, [this] {
    matchEnded = true;
    UpdateButton();
  });
  costText.target->Owner().SetActive(cost > 0);
  costText.Set(cost);
}

void UndoView::Revert() {
  if (!model->RevertAvailable()) return;
  // Both checks come before the charge, so a refused undo costs nothing.
  if (!playerService->CanAfford(cost, /*showOutOfCoins=*/true, /*checkFreePlays=*/false)) return;
  if (cost > 0) {
    eventService->Raise(PurchaseRevertEvent(cost));
    playerService->SpendCoins(cost);
  }
  model->Revert();
  // An undo counts as a turn for listeners, so the table's scroll bounds are also measured again.
  eventService->Raise(EndTurnEvent());
}

// The flag is needed besides MatchWon, as a match can also end in a loss with moves left to
// revert.
void UndoView::UpdateButton() { button->SetActive(!matchEnded && model->RevertAvailable() && !model->MatchWon()); }

}  // namespace Orvane::Solitaire::Klondike
