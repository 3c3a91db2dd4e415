// A sound or a piece of music: a WAV file in the one format below, which the content build renders from a recipe.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/content/streamed_asset.h"

namespace Orvane {

class AudioClip : public StreamedAsset {
 public:
  // Signed 16-bit samples, left and right in turn, after a header of the usual length.
  static constexpr int kFramesPerSecond = 44100;
  static constexpr int kChannels = 2;
  static constexpr std::size_t kHeaderBytes = 44;
  static constexpr std::size_t kFrameBytes = kChannels * sizeof(std::int16_t);

  static void Describe(Type<AudioClip>& type);

  // Fewer where the clip ends.
  std::vector<std::int16_t> ReadFrames(std::size_t first, std::size_t count) const;
  // All of it, read once for as long as anyone holds it. For a short sound that may be played many times at once.
  std::shared_ptr<const std::vector<std::int16_t>> ReadWhole() const;

  // In seconds.
  float Length() const { return length; }
  void SetLength(float seconds) { length = seconds; }

 private:
  float length = 0;
  mutable std::weak_ptr<const std::vector<std::int16_t>> whole;
};

}  // namespace Orvane
