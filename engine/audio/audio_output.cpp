#include "engine/audio/audio_output.h"

#include <algorithm>

#include <SDL.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace Orvane {
namespace {

constexpr std::size_t kChannels = AudioClip::kChannels;
// Outlasts the longest frame that loading a scene causes, and the steps a second of a window at rest.
constexpr std::size_t kFramesAhead = 2 * AudioClip::kFramesPerSecond;
constexpr std::size_t kFramesPerRead = AudioClip::kFramesPerSecond / 2;
// As much as a voice would read ahead as it starts.
constexpr float kShortestStreamed = static_cast<float>(kFramesAhead + kFramesPerRead) / AudioClip::kFramesPerSecond;
// 43 ms: a sound still follows its tap closely, and the device wakes its thread half as often as with 1024.
constexpr int kDeviceFrames = 2048;

class DeviceOutput final : public AudioOutput {
 public:
  DeviceOutput() : initialised(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec format{};
    format.freq = AudioClip::kFramesPerSecond;
    format.format = AUDIO_F32SYS;
    format.channels = kChannels;
    format.samples = kDeviceFrames;
    format.userdata = this;
    format.callback = [](void* self, Uint8* bytes, int size) {
      static_cast<DeviceOutput*>(self)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
    };
    if (initialised) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (IsOpen()) SDL_PauseAudioDevice(device, 0);
  }

  ~DeviceOutput() override {
    if (IsOpen()) SDL_CloseAudioDevice(device);
    if (initialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool IsOpen() const { return device != 0; }

 private:
  bool initialised;
  SDL_AudioDeviceID device = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenDevice() {
  auto output = std::make_unique<DeviceOutput>();
  if (output->IsOpen()) return output;
  Log::Info("Playing without sound: {}", SDL_GetError());
  return nullptr;
}

void AudioOutput::Start(int voice, std::shared_ptr<AudioClip> clip, Controls controls) {
  // A loop begins in the middle of its own last notes, so it fades in within one call of Mix().
  Voice started{.clip = std::move(clip), .controls = controls, .gain = controls.loop ? 0 : controls.gain};
  // Dealing the cards plays one sound dozens of times at once.
  if (!controls.loop && started.clip->Length() < kShortestStreamed) {
    Log::Guard(started.clip->AssetName(), [&] { started.whole = started.clip->ReadWhole(); });
    started.clip.reset();
  }
  if (!Supply(started)) return;
  const std::lock_guard lock(mutex);
  voices[voice] = std::move(started);
}

void AudioOutput::Adjust(int voice, Controls controls) {
  const std::lock_guard lock(mutex);
  if (const auto found = voices.find(voice); found != voices.end()) found->second.controls = controls;
}

void AudioOutput::Stop(int voice) {
  const std::lock_guard lock(mutex);
  if (const auto found = voices.find(voice); found != voices.end()) found->second.stopping = true;
}

void AudioOutput::SetPaused(bool isPaused) {
  const std::lock_guard lock(mutex);
  paused = isPaused;
}

void AudioOutput::Supply() {
  for (auto voice = voices.begin(); voice != voices.end();) {
    const bool audible = Supply(voice->second);
    const std::lock_guard lock(mutex);
    voice = audible ? std::next(voice) : voices.erase(voice);
  }
}

bool AudioOutput::Supply(Voice& voice) {
  std::unique_lock lock(mutex);
  if (voice.stopping) return voice.gain != 0;
  const auto unplayed = [&] { return static_cast<double>(Heard(voice).size() / kChannels) - voice.cursor; };

  while (voice.clip && unplayed() < kFramesAhead) {
    lock.unlock();
    std::vector<std::int16_t> samples;
    const bool read = Log::Guard(voice.clip->AssetName(), [&] {
      if (!voice.reader) voice.reader = voice.clip->Open();
      samples = voice.reader->Read(kFramesPerRead);
      // A loop starts again; an empty one, or one that cannot be read, is over.
      if (samples.empty() && voice.controls.loop && voice.wasReading) voice.reader->Seek(0);
    });
    lock.lock();

    if (!read || (samples.empty() && (!voice.controls.loop || !voice.wasReading))) {
      voice.reader.reset();
      voice.clip.reset();
    }
    voice.wasReading = !samples.empty();
    const std::size_t played = std::min(static_cast<std::size_t>(voice.cursor), voice.ahead.size() / kChannels);
    voice.ahead.erase(voice.ahead.begin(), voice.ahead.begin() + static_cast<std::ptrdiff_t>(played * kChannels));
    voice.cursor -= static_cast<double>(played);
    // What is left unplayed falls short of kFramesAhead by less than a frame, so a read never fills more than this,
    // where growing by doubling would keep room for nearly four seconds.
    if (voice.ahead.capacity() == 0) voice.ahead.reserve((kFramesAhead + 1 + kFramesPerRead) * kChannels);
    voice.ahead.insert(voice.ahead.end(), samples.begin(), samples.end());
  }
  return unplayed() > 1;
}

std::span<const std::int16_t> AudioOutput::Heard(const Voice& voice) {
  if (voice.whole) return *voice.whole;
  return voice.ahead;
}

void AudioOutput::Mix(std::span<float> samples) {
  std::ranges::fill(samples, 0.f);
  const std::lock_guard lock(mutex);
  if (paused) return;
  for (auto& [id, voice] : voices) MixVoice(voice, samples);
  for (float& sample : samples) sample = std::clamp(sample, -1.f, 1.f);
}

void AudioOutput::MixVoice(Voice& voice, std::span<float> samples) {
  const std::size_t frames = samples.size() / kChannels;
  const float target = voice.stopping ? 0 : voice.controls.gain;
  const float glide = (target - voice.gain) / static_cast<float>(frames);
  const std::span<const std::int16_t> heard = Heard(voice);
  const std::size_t available = heard.size() / kChannels;

  // Most voices play at their own pitch, where no frame falls between two of the clip's: this loop is the same without
  // the blending of neighbours, and the compiler can do it several samples at a time.
  const auto start = static_cast<std::size_t>(voice.cursor);
  if (voice.controls.pitch == 1 && static_cast<double>(start) == voice.cursor) {
    const std::size_t count = start + 1 < available ? std::min(frames, available - 1 - start) : 0;
    for (std::size_t i = 0; i < count; ++i) {
      const float gain = (voice.gain + glide * static_cast<float>(i)) / INT16_MAX;
      for (std::size_t channel = 0; channel < kChannels; ++channel) {
        samples[i * kChannels + channel] += gain * heard[(start + i) * kChannels + channel];
      }
    }
    voice.cursor += static_cast<double>(count);
    voice.gain = target;
    return;
  }

  for (std::size_t i = 0; i < frames; ++i, voice.cursor += voice.controls.pitch) {
    const auto frame = static_cast<std::size_t>(voice.cursor);
    if (frame + 1 >= available) break;
    const auto fraction = static_cast<float>(voice.cursor - static_cast<double>(frame));
    const float gain = (voice.gain + glide * static_cast<float>(i)) / INT16_MAX;
    for (std::size_t channel = 0; channel < kChannels; ++channel) {
      const float before = heard[frame * kChannels + channel];
      const float after = heard[(frame + 1) * kChannels + channel];
      samples[i * kChannels + channel] += gain * (before + (after - before) * fraction);
    }
  }
  voice.gain = target;
}

}  // namespace Orvane
