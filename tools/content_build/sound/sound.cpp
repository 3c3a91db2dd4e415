#include "tools/content_build/sound/sound.h"

#include <cmath>
#include <cstring>
#include <mutex>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/files.h"
#include "engine/core/types/serialization.h"
#include "tools/content_build/sound/synthesizer.h"
#include "tools/content_build/source/read_node.h"

namespace Orvane::ContentBuild {
namespace {

// Part of the cache's key: change it whenever the same recipe comes to sound different.
const std::string kSynthesizerVersion = "1";
// As the synthesizer's, for the encoder's settings.
const std::string kEncoderVersion = "1";
// A clip this long or longer is shipped compressed. The shorter ones stay as they are: they are small, and the ones
// that are played dozens of times at once.
constexpr double kShortestCompressed = 0.5;
// Vorbis's own scale, from -0.1 to 1. At 0.3 the music is indistinguishable from the samples and takes an eighth.
constexpr float kVorbisQuality = 0.3f;

std::string ToWav(const Frames& frames) {
  std::string wav;
  const auto put = [&](std::size_t number, int bytes) {
    for (int i = 0; i < bytes; ++i) wav += static_cast<char>(number >> 8 * i);
  };
  const std::size_t dataBytes = frames.size() * AudioClip::kFrameBytes;
  constexpr int kFormatBytes = 16;
  constexpr int kPlainSamples = 1;
  constexpr int kSampleBits = 16;

  wav += "RIFF";
  put(AudioClip::kHeaderBytes - 8 + dataBytes, 4);
  wav += "WAVEfmt ";
  put(kFormatBytes, 4);
  put(kPlainSamples, 2);
  put(AudioClip::kChannels, 2);
  put(AudioClip::kFramesPerSecond, 4);
  put(AudioClip::kFramesPerSecond * AudioClip::kFrameBytes, 4);
  put(AudioClip::kFrameBytes, 2);
  put(kSampleBits, 2);
  wav += "data";
  put(dataBytes, 4);
  for (const glm::vec2 frame : frames) {
    for (const float sample : {frame.x, frame.y}) put(static_cast<std::size_t>(std::lround(sample * INT16_MAX)), 2);
  }
  return wav;
}

// The samples of the WAV file that ToWav() wrote, as one Ogg Vorbis stream. The same samples give the same bytes.
std::string ToVorbis(std::string_view wav) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, AudioClip::kChannels, AudioClip::kFramesPerSecond, kVorbisQuality) != 0) {
    vorbis_info_clear(&info);
    throw std::runtime_error("the Vorbis encoder refuses its settings");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  std::string ogg;
  ogg_page page;
  const auto putPage = [&] {
    ogg.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
    ogg.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
  };
  ogg_packet headers[3];
  vorbis_analysis_headerout(&dsp, &comment, &headers[0], &headers[1], &headers[2]);
  for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
  // The stream's data starts on a page of its own.
  while (ogg_stream_flush(&stream, &page) != 0) putPage();

  const auto encodeWhatIsReady = [&] {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) putPage();
      }
    }
  };
  constexpr std::size_t kFramesAtOnce = 4096;
  const std::size_t frames = (wav.size() - AudioClip::kHeaderBytes) / AudioClip::kFrameBytes;
  for (std::size_t first = 0; first < frames; first += kFramesAtOnce) {
    const std::size_t count = std::min(kFramesAtOnce, frames - first);
    float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
    for (std::size_t frame = 0; frame < count; ++frame) {
      for (int channel = 0; channel < AudioClip::kChannels; ++channel) {
        std::int16_t sample = 0;
        std::memcpy(&sample,
                    wav.data() + AudioClip::kHeaderBytes + (first + frame) * AudioClip::kFrameBytes +
                        static_cast<std::size_t>(channel) * sizeof sample,
                    sizeof sample);
        buffer[channel][frame] = static_cast<float>(sample) / INT16_MAX;
      }
    }
    vorbis_analysis_wrote(&dsp, static_cast<int>(count));
    encodeWhatIsReady();
  }
  vorbis_analysis_wrote(&dsp, 0);
  encodeWhatIsReady();
  while (ogg_stream_flush(&stream, &page) != 0) putPage();

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return ogg;
}

// Classes are described on first use, which only one thread at a time may do.
bool ReadRecipe(Recipe& recipe, const Node& written, Faults& faults) {
  static std::mutex describing;
  const std::lock_guard lock(describing);
  return ReadNode(ValueOf(recipe), written, faults);
}

}  // namespace

bool IsSoundRecipe(const Item& item) {
  const Node* type = item.document.Find("type");
  return type && type->text == "AudioClip";
}

void RenderSound(Item& item, RenderCache& cache, Faults& faults, bool compress) {
  const Node written = *item.document.Find("fields");
  Node& fields = item.document.Set("fields", Node::Map(written.where));
  Recipe recipe;
  if (!ReadRecipe(recipe, written, faults)) return;
  std::filesystem::path wav;
  try {
    wav = cache.Get(kSynthesizerVersion + written.ToJson(), ".wav",
                    [&](const std::filesystem::path& file) { SaveFile(file, ToWav(Synthesize(recipe))); });
  } catch (const DataError& error) {
    return faults.Add(written.Locate(error), error.Problem());
  }
  const std::size_t frames = (std::filesystem::file_size(wav) - AudioClip::kHeaderBytes) / AudioClip::kFrameBytes;
  const double seconds = static_cast<double>(frames) / AudioClip::kFramesPerSecond;
  fields.Set("length", Node::Number(seconds));
  item.file = wav;
  if (!compress || seconds < kShortestCompressed) return;
  item.file = cache.Get(kEncoderVersion + kSynthesizerVersion + written.ToJson(), ".ogg",
                        [&](const std::filesystem::path& file) { SaveFile(file, ToVorbis(*ReadFile(wav))); });
  fields.Set("compressed", Node::Plain("true"));
}

}  // namespace Orvane::ContentBuild
