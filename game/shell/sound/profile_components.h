// Components that set the mixer for their scene.
#pragma once

#include <memory>
#include <string>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "engine/animation/curve.h"
#include "game/shell/sound/sound_adapter.h"

namespace Orvane::Solitaire {

struct ChangeCameraStopEvent;

class SoundProfileTransition : public Component {
 public:
  static void Describe(Type<SoundProfileTransition>& type);

  void Apply() { ApplyOver(transitionTime); }
  void ApplyOver(float seconds) { adapter->SetProfile(*profile, seconds); }

 protected:
  void HandleStarted() override;

 private:
  Handle<ISoundAdapter> adapter;
  std::shared_ptr<SoundProfile> profile;
  float transitionTime = 0;
  bool applyOnStart = false;
};

// Blends two snapshots by the height that the world's camera is moving to.
class SoundProfileDepthMixer : public Backend::OVBehaviour {
 public:
  struct Profile {
    static void Describe(Type<Profile>& type);

    std::string snapshot;
    Curve curve;
    // The snapshot's share at its own depth, before the curve.
    float weight = 1;
    float depth = 0;
  };

  static void Describe(Type<SoundProfileDepthMixer>& type);

  Profile startProfile;
  Profile endProfile;
  float transitionTime = 0;

 protected:
  void HandleCreated() override;

 private:
  void OnChangeCameraStop(const ChangeCameraStopEvent& event);

  Handle<ISoundAdapter> adapter;
};

}  // namespace Orvane::Solitaire
