/*
 * Flies its object between two poses with values that an animation clip supplies. Animate records
 * the source and destination and fires the trigger; the clip's call to StartAnimation sets the
 * flight going, and HandleLateUpdate then applies a pose computed from the values. EndAnimation,
 * called by the clip or through CancelAnimation, puts the object exactly on the destination and
 * reports the arrival. Halt is the shared way out, which clears the flag and gives up the blockade
 * token.
 */
#include "game/widgets/transport/dynamic_animator.h"

#include "engine/animation/animator.h"
#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"
#include "game/model/blockade_type.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(DynamicAnimator);
void DynamicAnimator::Describe(Type<DynamicAnimator>& type) {
  type.Base<OVBehaviour>()
      .Inject(&DynamicAnimator::blockade)
      .Field("longitudinal", &DynamicAnimator::longitudinal)
      .Field("lateral", &DynamicAnimator::lateral)
      .Field("rotation", &DynamicAnimator::rotation)
      .Field("scalar", &DynamicAnimator::scalar)
      .Method("StartAnimation", &DynamicAnimator::StartAnimation)
      .Method("EndAnimation", &DynamicAnimator::EndAnimation)
      .Method("CancelAnimation", &DynamicAnimator::CancelAnimation);
}

void DynamicAnimator::Animate(const std::string& trigger, Vec3 position, Quat newRotation, Vec3 scale, bool block) {
  CancelAnimation();
  source = {Owner().Position(), Owner().Rotation(), Owner().LocalScale()};
  destination = {position, newRotation, scale};
  // A request whose clip has not started yet is not cancelled above, so its token may still be
  // held; this flight then takes it over instead of blocking twice.
  if (block && !token) token = blockade->Block(this, BlockadeType::MatchAction);
  GetAnimator().SetTrigger(trigger);
}

void DynamicAnimator::Animate(const std::string& trigger, const SceneObject& target, bool block) {
  // Has to precede reading the target: cancelling moves this object and runs endAnimationAction,
  // either of which may move the target.
  CancelAnimation();
  Animate(trigger, target.Position(), target.Rotation(), target.LocalScale(), block);
}

void DynamicAnimator::CancelAnimation() {
  if (!flying) return;
  GetAnimator().SetTrigger("Cancel");
  EndAnimation();
}

void DynamicAnimator::SetAnimatorController(std::shared_ptr<AnimatorController> controller) {
  GetAnimator().SetController(std::move(controller));
}

void DynamicAnimator::StartAnimation() {
  // Clears what the previous clip left, so a value that this clip does not drive stays at 0.
  longitudinal = lateral = rotation = scalar = 0;
  startAnimationAction();
  // The action may have moved the object under one that is switched off.
  flying = IsRunning();
}

void DynamicAnimator::EndAnimation() {
  // Clears the flag before the action runs, so an action that calls Animate does not end this
  // flight a second time.
  Halt();
  Assume(destination);
  endAnimationAction();
}

// Late, so that the pose follows the clip's values of this very frame.
void DynamicAnimator::HandleLateUpdate() {
  if (flying) Assume(PoseInFlight());
}

void DynamicAnimator::HandleDisabled() { Halt(); }

void DynamicAnimator::HandleDestroyed() {
  OVBehaviour::HandleDestroyed();
  Halt();
}

Animator& DynamicAnimator::GetAnimator() const { return *Owner().GetComponent<Animator>(); }

DynamicAnimator::Pose DynamicAnimator::PoseInFlight() const {
  const Vec3 way = destination.position - source.position;
  // The way turned a quarter clockwise in the XY plane, at equal length there: for (3, 4, 0) it is
  // (4, -3, 0), and a lateral of 0.2 shifts the object by 1.
  const Vec3 right(way.y, -way.x, 0);
  // A quaternion and its negative are the same rotation; a negative dot product means that
  // blending would take the long way round.
  const Quat nearerEnd =
      glm::dot(source.rotation, destination.rotation) < 0 ? -destination.rotation : destination.rotation;
  // The share is clamped because glm::lerp accepts 0 to 1, while longitudinal may overshoot: at
  // 1.1 the position passes the end, but the facing stays there.
  const Quat facing = glm::normalize(glm::lerp(source.rotation, nearerEnd, std::clamp(longitudinal, 0.f, 1.f)));
  return {source.position + way * longitudinal + right * lateral, facing * FromEuler({0, 0, rotation * 360}),
          Lerp(source.scale, destination.scale, scalar)};
}

void DynamicAnimator::Assume(const Pose& pose) {
  Owner().SetPosition(pose.position);
  Owner().SetRotation(pose.rotation);
  Owner().SetLocalScale(pose.scale);
}

void DynamicAnimator::Halt() {
  flying = false;
  // Releasing the token resumes the action queue at once, so forget it first.
  std::exchange(token, {}).Unblock();
}

}  // namespace Orvane::Solitaire
