/*
 * Sends a carrier to a pose by way of a marker object. StartFlight puts the marker there and has
 * the carrier's animator fly to it, while SetPosition first moves the carrier itself.
 */
#include "game/widgets/transport/drone.h"

#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(Drone);
void Drone::Describe(Type<Drone>& type) {
  type.Base<OVBehaviour>().Field("container", &Drone::container).Field("target", &Drone::target);
}

void Drone::SetAnimator(std::shared_ptr<AnimatorController> controller) {
  container->SetAnimatorController(std::move(controller));
}

void Drone::StartFlight(Vec3 newPosition, Quat newRotation, Vec3 newScale, const std::string& trigger, bool block) {
  // The marker needs its pose before Animate copies it as the destination; moving the marker
  // afterwards does not divert the flight.
  target->SetPosition(newPosition);
  target->SetRotation(newRotation);
  target->SetLocalScale(newScale);
  container->Animate(trigger, *target, block);
}

void Drone::StartFlight(const SceneObject& newTarget, const std::string& trigger, bool block) {
  StartFlight(newTarget.Position(), newTarget.Rotation(), newTarget.LocalScale(), trigger, block);
}

void Drone::SetPosition(const SceneObject& newTarget, const std::string& indexTrigger) {
  // Cancelling snaps to the old destination, so it has to come before the jump.
  container->CancelAnimation();
  Container().SetPosition(newTarget.Position());
  Container().SetRotation(newTarget.Rotation());
  Container().SetLocalScale(newTarget.LocalScale());
  // The carrier already stands at the destination, so the way has length 0 and the clip's
  // longitudinal and lateral values shift nothing.
  StartFlight(newTarget, indexTrigger, false);
}

}  // namespace Orvane::Solitaire
