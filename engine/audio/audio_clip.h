// A sound or a piece of music, which the content build renders from a recipe. Its file is either a WAV file in the one
// format below or, for a long clip, the same samples compressed as an Ogg Vorbis stream, which is decoded as it plays.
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

  // Reads one clip from its start to its end. Throws ContentError where the file is damaged or of another format.
  class Reader {
   public:
    virtual ~Reader() = default;
    // The next frames: fewer where the clip ends, and none from then on.
    virtual std::vector<std::int16_t> Read(std::size_t frames) = 0;
    // The next Read() starts at that frame.
    virtual void Seek(std::size_t frame) = 0;
  };

  static void Describe(Type<AudioClip>& type);

  // Its own for each voice that plays the clip.
  std::unique_ptr<Reader> Open() const;
  // Fewer where the clip ends.
  std::vector<std::int16_t> ReadFrames(std::size_t first, std::size_t count) const;
  // All of it, read once for as long as anyone holds it. For a short sound that may be played many times at once.
  std::shared_ptr<const std::vector<std::int16_t>> ReadWhole() const;

  // In seconds.
  float Length() const { return length; }
  void SetLength(float seconds) { length = seconds; }
  bool IsCompressed() const { return compressed; }
  void SetCompressed(bool isCompressed) { compressed = isCompressed; }

 private:
  float length = 0;
  bool compressed = false;
  mutable std::weak_ptr<const std::vector<std::int16_t>> whole;
};

}  // namespace Orvane
