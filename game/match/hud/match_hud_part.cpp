/*
 * Holds the match from MatchStartingEvent to MatchEndEvent. The handle is set before OnMatchStart
 * and cleared before OnMatchEnd, so OpenMatch can already answer in the first hook and gives null
 * in the second, whatever the model says.
 */
#include "game/match/hud/match_hud_part.h"

#include "game/model/events/match_events.h"
#include "game/model/match/match_model.h"

namespace Orvane::Solitaire {

void MatchHudPart::Describe(Type<MatchHudPart>& type) { type.Base<OVBehaviour>(); }

const MatchModel* MatchHudPart::OpenMatch() const { return match && !match->MatchComplete() ? match.Get() : nullptr; }

void MatchHudPart::HandleCreated() {
  eventService->AddListener<MatchStartingEvent>(this, [this](const MatchStartingEvent& event) {
    match = &event.match;
    OnMatchStart();
  });
  // The model hears nothing of a give-up or a time-out.
  eventService->AddListener<MatchEndEvent>(this, [this] {
    match = nullptr;
    OnMatchEnd();
  });
}

}  // namespace Orvane::Solitaire
