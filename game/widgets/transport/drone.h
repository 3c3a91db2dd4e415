// A carrier that flies, and a marker for where it is going. Whatever is a child of the carrier flies with it.
#pragma once

#include <memory>
#include <string>

#include "game/widgets/transport/dynamic_animator.h"

namespace Orvane::Solitaire {

class Drone : public Backend::OVBehaviour {
 public:
  static void Describe(Type<Drone>& type);

  // The carrier's object.
  SceneObject& Container() const { return container->Owner(); }
  void SetStartFlightCallback(Callback<> callback) { container->startAnimationAction = std::move(callback); }
  void SetEndFlightCallback(Callback<> callback) { container->endAnimationAction = std::move(callback); }
  void SetAnimator(std::shared_ptr<AnimatorController> controller);

  // See DynamicAnimator::Animate().
  void StartFlight(Vec3 newPosition, Quat newRotation, Vec3 newScale, const std::string& trigger, bool block);
  void StartFlight(const SceneObject& newTarget, const std::string& trigger, bool block);
  // Stands there at once, and plays the clip on the spot.
  void SetPosition(const SceneObject& newTarget, const std::string& indexTrigger);

 private:
  Handle<DynamicAnimator> container;
  Handle<SceneObject> target;
};

}  // namespace Orvane::Solitaire
