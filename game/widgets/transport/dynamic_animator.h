// Moves its object from where it is to a pose that is only known at run time, along a path that a clip of the Animator
// beside it shapes. The clip calls StartAnimation first and EndAnimation last, and drives the four values between.
//
// A flight that is switched off or destroyed never arrives, but it does let go of the blockade.
#pragma once

#include <memory>
#include <string>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/foundation/utility/blockade.h"
#include "engine/core/math.h"

namespace Orvane {
class Animator;
class AnimatorController;
}  // namespace Orvane

namespace Orvane::Solitaire {

class DynamicAnimator : public Backend::OVBehaviour {
 public:
  static void Describe(Type<DynamicAnimator>& type);

  // Ends a flight under way first. Position and rotation are in the world, the scale is local. `block` holds
  // BlockadeType::MatchAction until the end.
  void Animate(const std::string& trigger, Vec3 position, Quat rotation, Vec3 scale, bool block);
  void Animate(const std::string& trigger, const SceneObject& destination, bool block);
  // Arrives at once, if the clip has started.
  void CancelAnimation();
  void SetAnimatorController(std::shared_ptr<AnimatorController> controller);

  void StartAnimation();
  void EndAnimation();

  Callback<> startAnimationAction;
  Callback<> endAnimationAction;

 protected:
  void HandleLateUpdate() override;
  void HandleDisabled() override;
  void HandleDestroyed() override;

 private:
  struct Pose {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
  };

  Animator& GetAnimator() const;
  Pose PoseInFlight() const;
  void Assume(const Pose& pose);
  void Halt();

  Handle<Backend::IBlockade> blockade;
  Pose source;
  Pose destination;
  Backend::BlockadeToken token;
  bool flying = false;

  // The share of the way; it may overshoot.
  float longitudinal = 0;
  // To the right of the way, as a share of its length.
  float lateral = 0;
  // Extra turns.
  float rotation = 0;
  // From the old scale to the new.
  float scalar = 0;
};

}  // namespace Orvane::Solitaire
