/*
 * Forwards playback to the world's AudioSystem, which holds the list of what is playing; the
 * component itself keeps just the settings. Starting on enable goes through Play() too, so both
 * ways meet the same check for a clip and a running source.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/types/type.h"
#include "engine/scene/world.h"

namespace Orvane {

ORVANE_TYPE(AudioSource);

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Base<Component>()
      .Field("clip", &AudioSource::clip)
      .Field("group", &AudioSource::group)
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("loop", &AudioSource::loop)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
  if (clip && IsRunning()) GetWorld().Get<AudioSystem>().Play(*this);
}

// Harmless when nothing plays, as the system then finds no entry to erase.
void AudioSource::Stop() { GetWorld().Get<AudioSystem>().Stop(*this); }

bool AudioSource::IsPlaying() const { return GetWorld().Get<AudioSystem>().IsPlaying(*this); }

void AudioSource::HandleEnabled() {
  if (playOnEnable) Play();
}

}  // namespace Orvane
