// Decoration that keeps going by itself.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/call_list.h"
#include "engine/scene/component.h"

namespace Orvane {
class Camera;
class Light;
}  // namespace Orvane

namespace Orvane::Solitaire {

// Rides on a camera and switches an effect on for `duration` seconds, once every `meanInterval` on average.
class WorldEffectController : public Component {
 public:
  static void Describe(Type<WorldEffectController>& type);

 protected:
  void HandleStarted() override { StartRoutine(Cycle()); }

 private:
  Routine Cycle();
  bool FindCamera();

  bool playOnStart = false;
  // Without a worldCamera, it waits for one that shows exactly these layers.
  std::vector<std::string> cameraLayer;
  Handle<Camera> worldCamera;
  float duration = 0;
  float meanInterval = 0;
  CallList<> onActivate, onDeactivate;
};

// Makes the light beside it flicker.
class TorchEffect : public Component {
 public:
  static void Describe(Type<TorchEffect>& type);

 protected:
  void HandleCreated() override;
  void HandleUpdate() override;

 private:
  float intensityMin = 5.1f;
  float intensityMax = 5.5f;
  float intensityChangeDelay = 0.08f;

  Handle<Light> lightAsTorch;
  double lastIntensityChange = 0;
};

// Turns the event at the end of a clip into a designer's calls.
class GenericEndAnimationReciever : public Component {
 public:
  static void Describe(Type<GenericEndAnimationReciever>& type);

  void EndAnimation() { action(); }

 private:
  CallList<> action;
};

}  // namespace Orvane::Solitaire
