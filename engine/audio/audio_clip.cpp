/*
 * Turns a clip's file into 16-bit stereo samples through one of two readers, chosen by the clip's
 * compressed flag. Open() makes a reader with a position of its own, and ReadFrames() and
 * ReadWhole() are built on it, so callers need not know the format. A reader keeps a reference to
 * its clip, which must outlive it. The WAV reader computes where a frame lies in the file, while
 * the Vorbis reader can only decode forwards.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>
#include <exception>

#include <vorbis/vorbisfile.h>

#include "engine/core/types/type.h"

namespace Orvane {

ORVANE_TYPE(AudioClip);

void AudioClip::Describe(Type<AudioClip>& type) {
  type.Base<Asset>().Field("length", &AudioClip::length).Field("compressed", &AudioClip::compressed);
}

namespace {

class WavReader final : public AudioClip::Reader {
 public:
  explicit WavReader(const AudioClip& clip) : clip(clip) {}

  std::vector<std::int16_t> Read(std::size_t frames) override {
    // Frame 100 starts at byte 44 + 100 * 4 = 444.
    const std::string bytes =
        clip.ReadPart(AudioClip::kHeaderBytes + next * AudioClip::kFrameBytes, frames * AudioClip::kFrameBytes);
    // Dividing first drops an incomplete last frame: 10 bytes make 2 frames, so 4 samples.
    std::vector<std::int16_t> samples(bytes.size() / AudioClip::kFrameBytes * AudioClip::kChannels);
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof samples[0]);
    next += samples.size() / AudioClip::kChannels;
    return samples;
  }

  void Seek(std::size_t frame) override { next = frame; }

 private:
  const AudioClip& clip;
  std::size_t next = 0;
};

// Reads the stream from its start, and starts it again to go back: a seek would first look for the file's end, and a
// voice only ever goes back to its start.
class VorbisReader final : public AudioClip::Reader {
 public:
  explicit VorbisReader(const AudioClip& clip) : clip(clip) { Reopen(); }
  ~VorbisReader() override { Close(); }
  // The open stream holds this reader's address for ReadFile() and owns memory that Close() frees,
  // so a copy would read through the wrong reader and free that memory twice.
  VorbisReader(const VorbisReader&) = delete;
  VorbisReader& operator=(const VorbisReader&) = delete;

  std::vector<std::int16_t> Read(std::size_t frames) override {
    std::vector<std::int16_t> samples(frames * AudioClip::kChannels);
    std::size_t filled = 0;
    // One ov_read() may return far less than it was asked for, so only 0 bytes mean the end.
    while (filled < samples.size()) {
      const auto wanted =
          static_cast<int>(std::min<std::size_t>((samples.size() - filled) * sizeof samples[0], kChunk));
      int section = 0;
      const long bytes = ov_read(&stream, reinterpret_cast<char*>(samples.data() + filled), wanted, 0, 2, 1, &section);
      // Comes before the test for 0: a failed ReadFile() also returns 0, which the decoder can
      // take for the end of the file.
      ThrowAnyFailure();
      if (bytes == 0) break;
      if (bytes < 0) Refuse("is damaged");
      filled += static_cast<std::size_t>(bytes) / sizeof samples[0];
    }
    samples.resize(filled / AudioClip::kChannels * AudioClip::kChannels);
    return samples;
  }

  // Decodes and throws away all that comes before the frame, at most a second at a time: frame
  // 100000 takes reads of 44100, 44100 and 11800 frames. Past the clip's end it stops there, and
  // the next Read() returns nothing.
  void Seek(std::size_t frame) override {
    Reopen();
    while (frame > 0) {
      const std::size_t skipped = Read(std::min<std::size_t>(frame, AudioClip::kFramesPerSecond)).size();
      if (skipped == 0) return;
      frame -= skipped / AudioClip::kChannels;
    }
  }

 private:
  static constexpr std::size_t kChunk = 4096;

  // The decoder is C, so what the archive throws waits here until the decoder has returned, and then goes on.
  static std::size_t ReadFile(void* into, std::size_t size, std::size_t count, void* self) {
    auto& reader = *static_cast<VorbisReader*>(self);
    try {
      const std::string bytes = reader.clip.ReadPart(reader.offset, size * count);
      std::memcpy(into, bytes.data(), bytes.size());
      reader.offset += bytes.size();
      return size == 0 ? 0 : bytes.size() / size;
    } catch (...) {
      reader.failure = std::current_exception();
      return 0;
    }
  }

  void ThrowAnyFailure() {
    // The exchange empties the field before the throw, so one failure is reported once and does
    // not spoil a later Reopen().
    if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
  }

  void Reopen() {
    Close();
    offset = 0;
    const ov_callbacks callbacks{
        .read_func = ReadFile, .seek_func = nullptr, .close_func = nullptr, .tell_func = nullptr};
    // When this fails the library has already cleared the stream, so `open` stays false and
    // Close() leaves it alone.
    const bool opened = ov_open_callbacks(this, &stream, nullptr, 0, callbacks) == 0;
    ThrowAnyFailure();
    if (!opened) Refuse("is no Vorbis stream");
    open = true;
    const vorbis_info* info = ov_info(&stream, -1);
    if (!info || info->channels != AudioClip::kChannels || info->rate != AudioClip::kFramesPerSecond) {
      // The constructor may be the caller, and then no destructor would close it.
      Close();
      Refuse("is not in stereo at the mixer's rate");
    }
  }

  void Close() {
    if (open) ov_clear(&stream);
    open = false;
  }

  [[noreturn]] void Refuse(std::string_view problem) const {
    throw ContentError(fmt::format("The sound '{}' {}", clip.AssetName(), problem));
  }

  const AudioClip& clip;
  OggVorbis_File stream{};
  bool open = false;
  std::size_t offset = 0;
  std::exception_ptr failure;
};

}  // namespace

std::unique_ptr<AudioClip::Reader> AudioClip::Open() const {
  if (compressed) return std::make_unique<VorbisReader>(*this);
  return std::make_unique<WavReader>(*this);
}

// For a compressed clip the cost grows with `first`, as each call decodes from the start of the
// file.
std::vector<std::int16_t> AudioClip::ReadFrames(std::size_t first, std::size_t count) const {
  const std::unique_ptr<Reader> reader = Open();
  reader->Seek(first);
  return reader->Read(count);
}

std::shared_ptr<const std::vector<std::int16_t>> AudioClip::ReadWhole() const {
  if (auto shared = whole.lock()) return shared;
  // A Vorbis stream tells its length only at its end.
  const std::unique_ptr<Reader> reader = Open();
  std::vector<std::int16_t> samples;
  // A short part does not end the loop, only an empty one: 2.5 seconds arrive as 44100, 44100,
  // 22050 and then 0 frames.
  for (std::vector<std::int16_t> part; !(part = reader->Read(kFramesPerSecond)).empty();) {
    samples.insert(samples.end(), part.begin(), part.end());
  }
  // Held while it plays: without the room that growing left, up to as much again.
  samples.shrink_to_fit();
  auto read = std::make_shared<const std::vector<std::int16_t>>(std::move(samples));
  whole = read;
  return read;
}

}  // namespace Orvane
