// Mixes the sounds that are playing into one stream of samples. Each is a voice, which the main thread keeps supplied
// two seconds ahead, so a long clip is never in memory whole and the device's thread never waits for a file. A short
// sound is read whole instead, once for all the voices that play it at the same time.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Orvane {

class AudioOutput {
 public:
  struct Controls {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
  };

  // An output that the default sound device listens to; null when there is no device.
  static std::unique_ptr<AudioOutput> OpenDevice();

  virtual ~AudioOutput() = default;

  void Start(int voice, std::shared_ptr<AudioClip> clip, Controls controls);
  void Adjust(int voice, Controls controls);
  // Fades out within one call of Mix(), as a sudden stop would click. A voice that is left alone ends with its clip.
  void Stop(int voice);
  void SetPaused(bool isPaused);
  // Once a frame: reads ahead, and drops the voices that have ended.
  void Supply();

  // From any thread: the next samples, left and right in turn.
  void Mix(std::span<float> samples);

 private:
  struct Voice {
    // The main thread's own; the reader reads the clip.
    std::shared_ptr<AudioClip> clip;
    std::unique_ptr<AudioClip::Reader> reader;
    // The last read found frames, so that an empty one is the end of the clip rather than an empty clip.
    bool wasReading = false;

    Controls controls;
    std::vector<std::int16_t> ahead;
    // A short sound's samples, in place of `ahead`.
    std::shared_ptr<const std::vector<std::int16_t>> whole;
    // In frames of what is heard.
    double cursor = 0;
    // Where the last Mix() left it; the next one glides from here.
    float gain = 0;
    bool stopping = false;
  };

  // False once nothing more will be heard of it.
  bool Supply(Voice& voice);
  static std::span<const std::int16_t> Heard(const Voice& voice);
  static void MixVoice(Voice& voice, std::span<float> samples);

  std::mutex mutex;
  std::map<int, Voice> voices;
  bool paused = false;
};

}  // namespace Orvane
