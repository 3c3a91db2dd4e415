// Shakes an object, usually a camera, on TransformShakeEvent. The match's action queue waits for it.
#pragma once

#include "backend/foundation/bridge/ov_behaviour.h"
#include "backend/foundation/utility/blockade.h"
#include "engine/core/math.h"

namespace Orvane::Solitaire {

class TransformShake : public Backend::OVBehaviour {
 public:
  static void Describe(Type<TransformShake>& type);

  // Ignored while it shakes already.
  void Shake();
  void RaiseShakeEvent();

 protected:
  void HandleStarted() override;
  void HandleUpdate() override;
  void HandleDisabled() override { Stop(); }

 private:
  void Jolt();
  void Stop();

  Handle<Backend::IBlockade> blockade;
  Handle<SceneObject> cameraTransform;
  float duration = 0;
  float magnitude = 0;

  Vec3 restingPosition{0};
  double startTime = 0;
  // Held for as long as it shakes.
  Backend::BlockadeToken token;
};

}  // namespace Orvane::Solitaire
