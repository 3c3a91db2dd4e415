/*
 * Registers both glows and switches the FTUE one on and off by event. Each FTUE modifier compares
 * the identity in the event with that of its own card, so one event lights the named card and
 * darkens the rest.
 */
#include "game/model/modifiers/kinds/highlights.h"

#include "backend/foundation/events/event_service.h"
#include "engine/core/types/type.h"
#include "game/model/cards/card_model.h"
#include "game/model/events/match_events.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(HighlightCardModifier);
void HighlightCardModifier::Describe(Type<HighlightCardModifier>& type) {
  type.Base<BaseCardModifier>().Attach(CardModifierAttribute{kKey});
}

ORVANE_TYPE(FTUEHighlightCardModifier);
void FTUEHighlightCardModifier::Describe(Type<FTUEHighlightCardModifier>& type) {
  type.Base<HighlightCardModifier>().Attach(CardModifierAttribute{kKey});
}

void FTUEHighlightCardModifier::OnAttached() {
  eventService->AddListener<ActivateFTUEHighlightEvent>(
      this, [this](const ActivateFTUEHighlightEvent& event) { SetActive(event.cardID == Card().externalIdentity); });
}

void FTUEHighlightCardModifier::SetActive(bool active) {
  // An event that arrives before the card has a view is dropped, not kept for later.
  if (!view) return;
  view->inputEnabled = active;
  if (active) {
    ShowPicture(FTUEHighlightPicture{});
  } else {
    RemoveOverlay();
  }
}

}  // namespace Orvane::Solitaire
