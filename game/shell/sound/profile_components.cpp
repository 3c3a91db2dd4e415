/*
 * Steers the mixer through the sound adapter in two ways: one component applies a fixed profile at
 * its start or on request, the other weighs two snapshots anew at each camera event. The second
 * uses the height the camera is heading for, not where it is, so one transition leads straight to
 * the final mix.
 */
#include "game/shell/sound/profile_components.h"

#include "engine/core/types/type.h"
#include "game/widgets/scene/change_camera_stop_event.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(SoundProfileTransition);
void SoundProfileTransition::Describe(Type<SoundProfileTransition>& type) {
  type.Base<Component>()
      .Inject(&SoundProfileTransition::adapter)
      .Field("profile", &SoundProfileTransition::profile)
      .Field("transitionTime", &SoundProfileTransition::transitionTime)
      .Field("applyOnStart", &SoundProfileTransition::applyOnStart)
      .Method("Apply", &SoundProfileTransition::Apply)
      .Method("ApplyOver", &SoundProfileTransition::ApplyOver);
}

void SoundProfileTransition::HandleStarted() {
  if (applyOnStart) Apply();
}

void SoundProfileDepthMixer::Profile::Describe(Type<Profile>& type) {
  type.Field("snapshot", &Profile::snapshot)
      .Field("curve", &Profile::curve)
      .Field("weight", &Profile::weight)
      .Field("depth", &Profile::depth);
}

ORVANE_TYPE(SoundProfileDepthMixer);
void SoundProfileDepthMixer::Describe(Type<SoundProfileDepthMixer>& type) {
  type.Base<OVBehaviour>()
      .Inject(&SoundProfileDepthMixer::adapter)
      .Field("startProfile", &SoundProfileDepthMixer::startProfile)
      .Field("endProfile", &SoundProfileDepthMixer::endProfile)
      .Field("transitionTime", &SoundProfileDepthMixer::transitionTime);
}

void SoundProfileDepthMixer::HandleCreated() {
  eventService->AddListener<ChangeCameraStopEvent>(this, &SoundProfileDepthMixer::OnChangeCameraStop);
}

void SoundProfileDepthMixer::OnChangeCameraStop(const ChangeCameraStopEvent& event) {
  // 0 at the start profile's depth and 1 at the end profile's. With depths 0 and -10, a target
  // height of -5 gives 0.5.
  const float share = InverseLerp(startProfile.depth, endProfile.depth, event.targetPosition.y);
  // At its own depth each snapshot has its own weight and the other gets the remainder, so before
  // the curves the pair adds up to 1. Start weight 0.8 and end weight 1 give 0.8 and 0.2 at the
  // start, 0.4 and 0.6 halfway, 0 and 1 at the end.
  adapter->SetProfile({startProfile.snapshot, endProfile.snapshot},
                      {startProfile.curve.Evaluate(Lerp(startProfile.weight, 1 - endProfile.weight, share)),
                       endProfile.curve.Evaluate(Lerp(1 - startProfile.weight, endProfile.weight, share))},
                      transitionTime);
}

}  // namespace Orvane::Solitaire
