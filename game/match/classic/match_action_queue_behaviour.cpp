/*
 * Starts the injected action queue when the component starts and destroys it with the component.
 * The handle is tested only on destruction, so a start needs the queue to be injected.
 */
#include "game/match/classic/match_action_queue_behaviour.h"

#include "engine/core/types/type.h"
#include "game/model/control/match_action_queue.h"

namespace Orvane::Solitaire::Klondike {

ORVANE_TYPE(MatchActionQueueBehaviour);
void MatchActionQueueBehaviour::Describe(Type<MatchActionQueueBehaviour>& type) {
  type.Base<Component>().Inject(&MatchActionQueueBehaviour::queue);
}

void MatchActionQueueBehaviour::HandleStarted() { queue->Initialize(); }

void MatchActionQueueBehaviour::HandleDestroyed() {
  if (queue) queue->Destroy();
}

}  // namespace Orvane::Solitaire::Klondike
