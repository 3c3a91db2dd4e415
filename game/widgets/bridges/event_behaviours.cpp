/*
 * Joins animator states and game events in both directions: one behaviour raises an event as its
 * state is entered or left, the other sets a trigger when an event arrives during its state. The
 * listener is registered under the behaviour itself, which is how leaving the state or being
 * destroyed finds and removes it.
 */
#include "game/widgets/bridges/event_behaviours.h"

#include "engine/animation/animator.h"
#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(RaiseEvent);
void RaiseEvent::Describe(Type<RaiseEvent>& type) {
  type.Base<StateBehaviour>()
      .Inject(&RaiseEvent::eventService)
      .Field("gameEventType", &RaiseEvent::gameEventType)
      .Field("onEnter", &RaiseEvent::onEnter);
}

void RaiseEvent::Raise() const {
  if (eventService) gameEventType.Raise(*eventService);
}

void RaiseEvent::OnStateEnter(Animator&, const StateInfo&) {
  // OnStateExit tests the opposite, so one visit to the state raises the event at one end only.
  if (onEnter) Raise();
}

void RaiseEvent::OnStateExit(Animator&, const StateInfo&) {
  if (!onEnter) Raise();
}

ORVANE_TYPE(SetTriggerOnGameEvent);
void SetTriggerOnGameEvent::Describe(Type<SetTriggerOnGameEvent>& type) {
  type.Base<StateBehaviour>()
      .Inject(&SetTriggerOnGameEvent::eventService)
      .Field("gameEventType", &SetTriggerOnGameEvent::gameEventType)
      .Field("trigger", &SetTriggerOnGameEvent::trigger);
}

void SetTriggerOnGameEvent::SetTrigger() {
  // An animator that is switched off leaves its state without a word.
  if (animator && animator->Owner().ActiveInHierarchy() && animator->StateName() == state)
    animator->SetTrigger(trigger);
}

void SetTriggerOnGameEvent::OnStateEnter(Animator& entered, const StateInfo& info) {
  // The event brings neither animator nor state, so both are kept here for SetTrigger to compare
  // against.
  animator = &entered;
  state = info.name;
  if (eventService) gameEventType.Listen(*eventService, this, {this, &SetTriggerOnGameEvent::SetTrigger});
}

void SetTriggerOnGameEvent::StopListening() {
  if (eventService) eventService->RemoveListeners(this);
}

}  // namespace Orvane::Solitaire
