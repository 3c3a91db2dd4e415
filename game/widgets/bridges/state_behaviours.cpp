/*
 * Small actions that animator states run on being entered or left, such as switching objects,
 * sending messages, setting triggers or starting skeleton animations. They work on the animator
 * handed to them with the call. TransitionBehaviour chooses the moment and leaves the action to
 * its subclasses' PerformAction. SetTriggerOnAnimator differs: it is a component whose methods are
 * called by name to drive another animator.
 */
#include "game/widgets/bridges/state_behaviours.h"

#include "backend/foundation/utility/extensions.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/core/log.h"
#include "engine/core/types/type.h"
#include "engine/scene/world.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(DestroyThisObject);

// The animator's whole object goes, not just the state or the animator.
void DestroyThisObject::OnStateEnter(Animator& animator, const StateInfo&) { animator.Owner().Destroy(); }

ORVANE_TYPE(StartAnimationOnRandomFrame);

// Advances by a random part of the state's length, so that copies entering it together do not move
// in step. A length of 2 gives a step between 0 and 2.
void StartAnimationOnRandomFrame::OnStateEnter(Animator& animator, const StateInfo& state) {
  animator.Advance(animator.GetWorld().GetRandom().Range(0.f, state.length));
}

ORVANE_TYPE(ToggleObject);
void ToggleObject::Describe(Type<ToggleObject>& type) {
  type.Base<StateBehaviour>()
      .Field("objectName", &ToggleObject::objectName)
      .Field("enabled", &ToggleObject::enabled)
      .Field("onEnter", &ToggleObject::onEnter);
}

// Looks the object up by name below the animator's object on each call; a name not found is logged
// and nothing is switched.
void ToggleObject::SetObjectEnabled(const SceneObject& parent) const {
  SceneObject* object = parent.FindDescendant(objectName);
  if (!object) return Log::Error("{}: ToggleObject finds no '{}'", parent.Path(), objectName);
  object->SetActive(enabled);
}

// Acts at one end of the state and does not undo itself at the other. To show an object just
// during a state takes two of these: one with onEnter and enabled both true, one with both false.
void ToggleObject::OnStateEnter(Animator& animator, const StateInfo&) {
  if (onEnter) SetObjectEnabled(animator.Owner());
}

void ToggleObject::OnStateExit(Animator& animator, const StateInfo&) {
  if (!onEnter) SetObjectEnabled(animator.Owner());
}

// Has no ORVANE_TYPE of its own; subclasses name it as their base and so take over the "when"
// field.
void TransitionBehaviour::Describe(Type<TransitionBehaviour>& type) {
  type.Base<StateBehaviour>().Field("when", &TransitionBehaviour::when);
}

void TransitionBehaviour::OnStateEnter(Animator& animator, const StateInfo& state) {
  // Enter and Exit are tested separately, so a value holding both flags performs the action twice
  // per visit.
  if (Backend::HasFlag(when, When::Enter)) PerformAction(animator, state);
}

void TransitionBehaviour::OnStateExit(Animator& animator, const StateInfo& state) {
  if (Backend::HasFlag(when, When::Exit)) PerformAction(animator, state);
}

ORVANE_TYPE(SendMessageOnTransition);
void SendMessageOnTransition::Describe(Type<SendMessageOnTransition>& type) {
  type.Base<TransitionBehaviour>().Field("methodName", &SendMessageOnTransition::methodName);
}

void SendMessageOnTransition::PerformAction(Animator& animator, const StateInfo&) {
  animator.Owner().SendMessage(methodName);
}

ORVANE_TYPE(SetTriggerOnTransition);
void SetTriggerOnTransition::Describe(Type<SetTriggerOnTransition>& type) {
  type.Base<TransitionBehaviour>().Field("triggerName", &SetTriggerOnTransition::triggerName);
}

// The trigger goes to the same animator whose state is being entered or left.
void SetTriggerOnTransition::PerformAction(Animator& animator, const StateInfo&) { animator.SetTrigger(triggerName); }

ORVANE_TYPE(SetSkeletonAnimationStateMachineBehaviour);
void SetSkeletonAnimationStateMachineBehaviour::Describe(Type<SetSkeletonAnimationStateMachineBehaviour>& type) {
  using Self = SetSkeletonAnimationStateMachineBehaviour;
  type.Base<StateBehaviour>()
      .Field("skeletonObjectName", &Self::skeletonObjectName)
      .Field("animationName", &Self::animationName)
      .Field("loop", &Self::loop)
      .Field("delay", &Self::delay);
}

void SetSkeletonAnimationStateMachineBehaviour::OnStateEnter(Animator& animator, const StateInfo&) {
  // Searches the whole world by name, not just below the animator as ToggleObject does, so the
  // skeleton may sit anywhere in the scene.
  animator.GetWorld()
      .FindObject(skeletonObjectName)
      ->GetComponent<Skeleton>()
      ->AddAnimation(animationName, loop, delay);
}

ORVANE_TYPE(SetTriggerOnAnimator);
void SetTriggerOnAnimator::Describe(Type<SetTriggerOnAnimator>& type) {
  type.Base<Component>()
      .Field("childAnimator", &SetTriggerOnAnimator::childAnimator)
      .Method("SetTrigger", &SetTriggerOnAnimator::SetTrigger)
      .Method("SetBoolOn", &SetTriggerOnAnimator::SetBoolOn);
}

void SetTriggerOnAnimator::SetTrigger(const std::string& name) { childAnimator->SetTrigger(name); }

// The name is the one argument, so the value is fixed: this can turn a flag on but not off again.
void SetTriggerOnAnimator::SetBoolOn(const std::string& name) { childAnimator->SetBool(name, true); }

}  // namespace Orvane::Solitaire
