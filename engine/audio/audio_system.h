// The world's sound: world.Get<AudioSystem>(). It keeps time for the playing sources and the groups' volumes, and is
// silent until the host gives it an output.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace Orvane {

class AudioClip;
class AudioMixerGroup;
class AudioOutput;
class AudioSource;
class World;

class AudioSystem : public Object {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem() override;

  // Plays through the default sound device from now on. False, and silent as before, when there is none.
  bool OpenDevice();
  // The sounds that are playing already are heard from their start.
  void SetOutput(std::unique_ptr<AudioOutput> newOutput);
  // While paused, nothing is heard and no sound moves on.
  void SetPaused(bool isPaused);

  void Play(AudioSource& source);
  void Stop(const AudioSource& source);
  bool IsPlaying(const AudioSource& source) const;

  void FadeGroup(const std::shared_ptr<AudioMixerGroup>& group, float level, float seconds);
  // The group's own volume times its level in the mix; 1 for no group.
  float GainOf(const std::shared_ptr<AudioMixerGroup>& group) const;

  Event<const AudioClip&> clipStarted;

 private:
  struct Playing {
    Handle<AudioSource> source;
    int voice = 0;
    float length = 0;
    // Seconds into the clip, as of the real time `updated`.
    double position = 0;
    double updated = 0;
  };

  struct Fade {
    float from = 1;
    float to = 1;
    double start = 0;
    float seconds = 0;
  };

  void Update();
  float LevelOf(const std::shared_ptr<AudioMixerGroup>& group) const;

  World& world;
  std::unique_ptr<AudioOutput> output;
  std::vector<Playing> playing;
  std::map<std::shared_ptr<AudioMixerGroup>, Fade> fades;
  int lastVoice = 0;
  bool paused = false;
};

}  // namespace Orvane
