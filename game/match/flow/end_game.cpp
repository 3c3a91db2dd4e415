#include "game/match/flow/end_game.h"

#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"
#include "game/model/events/match_events.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(EndGame);
void EndGame::Describe(Type<EndGame>& type) {
  type.Base<OVBehaviour>()
      .Field("endGameButton", &EndGame::endGameButton)
      .Field("eventName", &EndGame::eventName)
      .Method("EndMatch", &EndGame::EndMatch);
}

void EndGame::HandleStarted() {
  eventService->AddListener<MatchEndEvent>(this, [this] {
    ended = true;
    endGameButton->SetActive(false);
  });
}

// A dialog that asks whether to give up can still be open when the match ends by itself.
void EndGame::EndMatch() {
  if (ended) return;
  eventName.Raise(*eventService);
  eventService->Raise(MatchEndEvent(true));
}

}  // namespace Orvane::Solitaire
