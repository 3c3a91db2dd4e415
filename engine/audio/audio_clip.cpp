#include "engine/audio/audio_clip.h"

#include <cstring>
#include <limits>

#include "engine/core/types/type.h"

namespace Orvane {

ORVANE_TYPE(AudioClip);

void AudioClip::Describe(Type<AudioClip>& type) { type.Base<Asset>().Field("length", &AudioClip::length); }

std::vector<std::int16_t> AudioClip::ReadFrames(std::size_t first, std::size_t count) const {
  const std::string bytes = ReadPart(kHeaderBytes + first * kFrameBytes, count * kFrameBytes);
  std::vector<std::int16_t> samples(bytes.size() / kFrameBytes * kChannels);
  if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof samples[0]);
  return samples;
}

std::shared_ptr<const std::vector<std::int16_t>> AudioClip::ReadWhole() const {
  if (auto shared = whole.lock()) return shared;
  constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max() / kFrameBytes;
  auto read = std::make_shared<const std::vector<std::int16_t>>(ReadFrames(0, kAll));
  whole = read;
  return read;
}

}  // namespace Orvane
