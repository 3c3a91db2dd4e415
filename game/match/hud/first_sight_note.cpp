#include "game/match/hud/first_sight_note.h"

#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"
#include "game/model/events/level_flow_events.h"
#include "game/shell/player/player_records.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(FirstSightNote);
void FirstSightNote::Describe(Type<FirstSightNote>& type) {
  type.Base<OVBehaviour>()
      .Inject(&FirstSightNote::flags)
      .Field("message", &FirstSightNote::message)
      .Field("flag", &FirstSightNote::flag);
}

void FirstSightNote::HandleEnabled() {
  if (!flags->GetFlag(flag)) StartRoutine(TellIfStillOn());
}

Routine FirstSightNote::TellIfStillOn() {
  co_yield NextFrame{};
  if (!Owner().ActiveInHierarchy() || flags->GetFlag(flag)) co_return;
  flags->SetFlag(flag, true);
  eventService->Raise(InGameMessageEvent(message));
}

}  // namespace Orvane::Solitaire
