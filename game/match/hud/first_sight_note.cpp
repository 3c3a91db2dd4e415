/*
 * Raises a toast once for a flag, by one of two ways that onAction picks: a card action that
 * matches it, or, with None, the object still being active a frame after it was enabled. Both ways
 * end in Tell, which owns the flag.
 */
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
      .Field("flag", &FirstSightNote::flag)
      .Field("onAction", &FirstSightNote::onAction);
}

void FirstSightNote::HandleCreated() {
  if (onAction != PlayingCardAction::None)
    eventService->AddListener<MVCCardActionEvent>(this, &FirstSightNote::OnCardAction);
}

void FirstSightNote::HandleEnabled() {
  if (onAction == PlayingCardAction::None && !flags->GetFlag(flag)) StartRoutine(TellIfStillOn());
}

void FirstSightNote::OnCardAction(const MVCCardActionEvent& event) {
  if (event.action == onAction) Tell();
}

Routine FirstSightNote::TellIfStillOn() {
  co_yield NextFrame{};
  if (Owner().ActiveInHierarchy()) Tell();
}

void FirstSightNote::Tell() {
  // Looked at again here, as another note with the same flag may have spoken during the frame's
  // wait.
  if (flags->GetFlag(flag)) return;
  // Set before the event goes out, so that nothing the event leads to can tell it twice.
  flags->SetFlag(flag, true);
  eventService->Raise(InGameMessageEvent(message));
}

}  // namespace Orvane::Solitaire
