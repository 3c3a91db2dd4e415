// Between the sound service and the engine: a pool of audio sources that outlives scenes, and the mixer. Every play
// that it starts ends in exactly one SoundCompleteEvent.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/core/routine_runner.h"
#include "game/shell/sound/sound_events.h"

namespace Orvane {
class AudioClip;
class AudioSource;
class SceneObject;
}  // namespace Orvane

namespace Orvane::Backend {
class IEventService;
}

namespace Orvane::Solitaire {

// A weighted blend of the mixer's snapshots, by their asset names.
class SoundProfile : public Asset, public IContentCheck {
 public:
  static void Describe(Type<SoundProfile>& type);

  void CheckContent() const override;

  std::vector<std::string> snapshots;
  std::vector<float> weights;
};

class ISoundAdapter {
 public:
  virtual ~ISoundAdapter() = default;

  virtual void Play(PlayID id, std::shared_ptr<AudioClip> clip, float volume, bool loop,
                    std::shared_ptr<AudioMixerGroup> group) = 0;
  // Completes within the call unless there is a duration to fade over. Ignores a play that is over or fading.
  virtual void Stop(PlayID id, float duration) = 0;

  // Throws std::invalid_argument for a snapshot that it does not know.
  virtual void SetProfile(const std::vector<std::string>& snapshotNames, const std::vector<float>& weights,
                          float transitionTime) = 0;
  void SetProfile(const SoundProfile& profile, float transitionTime) {
    SetProfile(profile.snapshots, profile.weights, transitionTime);
  }
};

class EngineSoundAdapter final : public Asset, public ISoundAdapter {
 public:
  static void Describe(Type<EngineSoundAdapter>& type);

  using ISoundAdapter::SetProfile;
  void Play(PlayID id, std::shared_ptr<AudioClip> clip, float volume, bool loop,
            std::shared_ptr<AudioMixerGroup> group) override;
  void Stop(PlayID id, float duration) override;
  void SetProfile(const std::vector<std::string>& snapshotNames, const std::vector<float>& weights,
                  float transitionTime) override;

  std::shared_ptr<AudioMixer> mixer;
  std::vector<std::shared_ptr<AudioMixerSnapshot>> snapshots;

 private:
  struct Channel {
    PlayID id;
    Handle<AudioSource> source;
    bool fading = false;
  };

  AudioSource& TakeFreeChannel();
  Routine WatchForEnds();
  void Finish(PlayID id);

  Handle<Backend::IEventService> eventService;
  Handle<World> world;
  Handle<SceneObject> proxy;
  std::deque<Handle<AudioSource>> freeChannels;
  std::vector<Channel> activeChannels;
  RoutineHandle watch;
};

}  // namespace Orvane::Solitaire
