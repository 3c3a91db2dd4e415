/*
 * Collects MatchAction events in a queue that a single loop empties. The flag isProcessing stays
 * set while the loop waits for the blockade, so steps that arrive then are only stored, and the
 * unblock callback enters the loop again.
 */
#include "game/model/control/match_action_queue.h"

#include "backend/foundation/events/event_service.h"
#include "backend/foundation/utility/blockade.h"
#include "engine/core/log.h"
#include "engine/core/types/type.h"
#include "game/model/blockade_type.h"
#include "game/model/events/match_events.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(MatchActionQueue);
void MatchActionQueue::Describe(Type<MatchActionQueue>& type) {
  type.Inject(&MatchActionQueue::eventService).Inject(&MatchActionQueue::blockade);
}

void MatchActionQueue::Initialize(Callback<bool()> goOn) {
  this->goOn = std::move(goOn);
  eventService->AddListener<MatchAction>(this, &MatchActionQueue::OnAddActionToQueue);
}

void MatchActionQueue::Destroy() {
  if (eventService) eventService->RemoveListeners(this);
  theQueue.clear();
}

void MatchActionQueue::OnAddActionToQueue(const MatchAction& step) {
  theQueue.push_back(step.action);
  // A step raised by a running step finds the flag set and waits its turn instead of starting a
  // nested loop.
  if (!std::exchange(isProcessing, true)) ProcessNextAction();
}

void MatchActionQueue::ProcessNextAction() {
  // The token outlives this object, so it can still be asked when the members are gone.
  const LifeToken alive = Life();
  while (!theQueue.empty()) {
    // A hold that is let go as its owner is torn down resumes the queue from there.
    if (!goOn()) {
      theQueue.clear();
      break;
    }
    // Taken out of the queue before it runs, because the step may add to the queue, clear it
    // through Destroy or end this object.
    const Callback<> step = std::move(theQueue.front());
    theQueue.pop_front();
    Log::Guard("Match action", step);
    // The step that ends a match may tear it down.
    if (alive.Expired()) return;
    if (blockade->IsBlocked(BlockadeType::MatchAction)) {
      blockade->OnUnblockOnce(BlockadeType::MatchAction, {this, &MatchActionQueue::ProcessNextAction});
      return;
    }
  }
  isProcessing = false;
}

}  // namespace Orvane::Solitaire
