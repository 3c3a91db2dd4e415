/*
 * Queues messages for a single text. ShowMessage either starts a toast through Show or puts the
 * message in `waiting`, and the one Hold routine takes the toast down and works through the queue
 * in order of arrival. `showing` is what the two sides share: it is true only while a toast is up.
 */
#include "game/match/hud/message_toaster.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/types/type.h"
#include "engine/ui/text.h"
#include "game/model/events/level_flow_events.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(MessageToaster);
void MessageToaster::Describe(Type<MessageToaster>& type) {
  type.Base<OVBehaviour>()
      .Field("timeToHold", &MessageToaster::timeToHold)
      .Field("timeBetween", &MessageToaster::timeBetween)
      .Field("text", &MessageToaster::text)
      .Field("animator", &MessageToaster::animator);
}

void MessageToaster::HandleCreated() {
  eventService->AddListener<InGameMessageEvent>(this, &MessageToaster::ShowMessage);
}

void MessageToaster::ShowMessage(const InGameMessageEvent& event) {
  // Between two toasts `showing` is false, so a message that comes then is shown at once and those
  // waiting follow it.
  if (!showing || text->GetText() == event.message) return Show(event.message);
  if (std::ranges::find(waiting, event.message) == waiting.end()) waiting.push_back(event.message);
}

void MessageToaster::Show(const std::string& message) {
  showing = true;
  text->SetText(message);
  animator->SetTrigger("Show");
  // Two Hold routines would hide each other's toasts. With a hold of 3 seconds, the same message
  // again after 2 keeps the toast up until 5.
  StopAllRoutines();
  StartRoutine(Hold());
}

Routine MessageToaster::Hold() {
  while (true) {
    for (float held = 0; held < timeToHold; held += DeltaTime()) co_yield NextFrame{};
    animator->SetTrigger("Hide");
    showing = false;
    if (waiting.empty()) co_return;
    // So that the last one is seen leaving.
    for (float gone = 0; gone < timeBetween; gone += DeltaTime()) co_yield NextFrame{};
    showing = true;
    text->SetText(waiting.front());
    waiting.pop_front();
    animator->SetTrigger("Show");
  }
}

}  // namespace Orvane::Solitaire
