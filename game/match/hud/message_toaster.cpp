#include "game/match/hud/message_toaster.h"

#include "engine/animation/animator.h"
#include "engine/core/types/type.h"
#include "engine/ui/text.h"
#include "game/model/events/level_flow_events.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(MessageToaster);
void MessageToaster::Describe(Type<MessageToaster>& type) {
  type.Base<OVBehaviour>()
      .Field("timeToHold", &MessageToaster::timeToHold)
      .Field("text", &MessageToaster::text)
      .Field("animator", &MessageToaster::animator);
}

void MessageToaster::HandleCreated() {
  eventService->AddListener<InGameMessageEvent>(this, &MessageToaster::ShowMessage);
}

void MessageToaster::ShowMessage(const InGameMessageEvent& event) {
  text->SetText(event.message);
  animator->SetTrigger("Show");
  StopAllRoutines();
  StartRoutine(Hold());
}

Routine MessageToaster::Hold() {
  for (float held = 0; held < timeToHold; held += DeltaTime()) co_yield NextFrame{};
  animator->SetTrigger("Hide");
}

}  // namespace Orvane::Solitaire
