// Plays one clip at a time. Whether it is playing is decided by the world's real time, so a sound ends on time with or
// without a device. Volume, pitch and group may be changed while it plays; disabling the source stops it.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace Orvane {

class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  // From the clip's start. Does nothing without a clip, or while the source is not running.
  void Play();
  void Stop();
  bool IsPlaying() const;

  std::shared_ptr<AudioClip> clip;
  std::shared_ptr<AudioMixerGroup> group;
  float volume = 1;
  // The speed: 2 is an octave up.
  float pitch = 1;
  bool loop = false;
  bool playOnEnable = false;

 protected:
  void HandleEnabled() override;
  void HandleDisabled() override { Stop(); }
};

}  // namespace Orvane
