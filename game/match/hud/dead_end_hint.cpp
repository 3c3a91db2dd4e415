/*
 * Checks the match late in the frame and, when it is first found stuck, turns the hint on and
 * raises one toast. The hint's own active state is the only memory: while it is on nothing more is
 * raised, and a move that becomes possible turns it off, ready for the next dead end.
 */
#include "game/match/hud/dead_end_hint.h"

#include "backend/foundation/utility/blockade.h"
#include "engine/core/format.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/match/hud/match_purchase_button.h"
#include "game/model/blockade_type.h"
#include "game/model/events/level_flow_events.h"
#include "game/model/match/match_model.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(DeadEndHint);
void DeadEndHint::Describe(Type<DeadEndHint>& type) {
  type.Base<MatchHudPart>()
      .Inject(&DeadEndHint::blockade)
      .Field("hint", &DeadEndHint::hint)
      .Field("message", &DeadEndHint::message)
      .Field("boosterMessage", &DeadEndHint::boosterMessage)
      .Field("separator", &DeadEndHint::separator);
}

void DeadEndHint::HandleLateUpdate() {
  const MatchModel* open = OpenMatch();
  const bool stuck = open && open->StockPile().empty() && open->ValidNodes().empty() && !open->ReservedCard();
  if (!stuck) return hint->SetActive(false);
  // What is left of the last move, such as a thaw or a moving track, may still open another.
  if (hint->ActiveSelf() || blockade->IsBlocked(BlockadeType::Input)) return;
  // Turned on before the event, since the early return above reads this state: later frames of the
  // same dead end then raise nothing.
  hint->SetActive(true);
  eventService->Raise(InGameMessageEvent(Message()));
}

std::string DeadEndHint::Message() const {
  std::string names;
  for (const Handle<MatchPurchaseButton>& booster : GetWorld().FindComponents<MatchPurchaseButton>()) {
    if (booster->DeadEndName().empty() || !booster->Affordable()) continue;
    // The separator goes before each name but the first: names "A" and "B" with ", " give "A, B".
    names += (names.empty() ? "" : separator) + booster->DeadEndName();
  }
  return names.empty() || boosterMessage.empty() ? message : Format(boosterMessage, names);
}

}  // namespace Orvane::Solitaire
