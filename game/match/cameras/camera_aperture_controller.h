// Crops the perspective camera beside it to the middle part of the screen that holds a target, without changing how
// large things look. It opens up while the camera is turned, and for good when the match ends.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"

namespace Orvane {
class Camera;
class Renderer;
}  // namespace Orvane

namespace Orvane::Solitaire {

class CameraApertureController : public Backend::OVBehaviour {
 public:
  static void Describe(Type<CameraApertureController>& type);

 protected:
  void HandleCreated() override;
  void HandleLateUpdate() override;

 private:
  // The camera through which the target is seen.
  Handle<Camera> referenceCamera;
  Handle<Renderer> target;

  Handle<Camera> myCamera;
  float referenceFoV = 0;
  bool matchEnded = false;
};

}  // namespace Orvane::Solitaire
