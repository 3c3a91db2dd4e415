/*
 * Holds three independent components: an effect that comes and goes on a camera, a flickering
 * light, and a receiver for the end of an animation. The first is one endless routine, which looks
 * for a camera on each frame until it has one. The second works from its update and compares the
 * clock with the time of its last change.
 */
#include "game/match/scenery/ambient_effects.h"

#include "engine/graphics/camera.h"
#include "engine/scene/world.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(WorldEffectController);
void WorldEffectController::Describe(Type<WorldEffectController>& type) {
  type.Base<Component>()
      .Field("playOnStart", &WorldEffectController::playOnStart)
      .Field("cameraLayer", &WorldEffectController::cameraLayer)
      .Field("worldCamera", &WorldEffectController::worldCamera)
      .Field("duration", &WorldEffectController::duration)
      .Field("meanInterval", &WorldEffectController::meanInterval)
      .Field("onActivate", &WorldEffectController::onActivate)
      .Field("onDeactivate", &WorldEffectController::onDeactivate);
}

Routine WorldEffectController::Cycle() {
  while (!worldCamera && !FindCamera()) co_yield NextFrame{};
  // The local pose now counts from the camera, so the effect keeps its place in the view.
  Owner().SetParent(&worldCamera->Owner(), Keep::LocalPose);

  // With an interval of 10 and a duration of 4, the mean pause is 6 and each pause is drawn from 0
  // to 12. A duration of 10 or more leaves no pause.
  const float meanPause = std::max(0.f, meanInterval - duration);
  // Without playOnStart, only the first round skips the effect and begins with a pause.
  for (bool play = playOnStart;; play = true) {
    if (play) {
      onActivate();
      co_yield WaitForSeconds{duration};
      onDeactivate();
    }
    co_yield WaitForSeconds{GetWorld().GetRandom().Range(0.f, 2 * meanPause)};
  }
}

bool WorldEffectController::FindCamera() {
  for (const auto& camera : GetWorld().FindComponents<Camera>()) {
    // The same layers in another order still match; a missing or an extra one does not.
    if (!std::ranges::is_permutation(camera->cullingMask, cameraLayer)) continue;
    worldCamera = camera;
    return true;
  }
  return false;
}

ORVANE_TYPE(TorchEffect);
void TorchEffect::Describe(Type<TorchEffect>& type) {
  type.Base<Component>()
      .Field("intensityMin", &TorchEffect::intensityMin)
      .Field("intensityMax", &TorchEffect::intensityMax)
      .Field("intensityChangeDelay", &TorchEffect::intensityChangeDelay);
}

void TorchEffect::HandleCreated() { lightAsTorch = Owner().GetComponent<Light>(); }

void TorchEffect::HandleUpdate() {
  const double now = GetWorld().GetClock().Time();
  // Does nothing without a Light on the same object. The default delay of 0.08 allows about 12
  // changes a second.
  if (!lightAsTorch || now - lastIntensityChange <= intensityChangeDelay) return;
  lastIntensityChange = now;
  lightAsTorch->intensity = GetWorld().GetRandom().Range(intensityMin, intensityMax);
}

ORVANE_TYPE(GenericEndAnimationReciever);
void GenericEndAnimationReciever::Describe(Type<GenericEndAnimationReciever>& type) {
  type.Base<Component>()
      .Field("action", &GenericEndAnimationReciever::action)
      .Method("EndAnimation", &GenericEndAnimationReciever::EndAnimation);
}

}  // namespace Orvane::Solitaire
