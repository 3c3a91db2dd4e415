#include "tools/content_build/sound/sound.h"

#include <cmath>
#include <mutex>

#include "engine/audio/audio_clip.h"
#include "engine/core/files.h"
#include "engine/core/types/serialization.h"
#include "tools/content_build/sound/synthesizer.h"
#include "tools/content_build/source/read_node.h"

namespace Orvane::ContentBuild {
namespace {

// Part of the cache's key: change it whenever the same recipe comes to sound different.
const std::string kSynthesizerVersion = "1";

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

void RenderSound(Item& item, RenderCache& cache, Faults& faults) {
  const Node written = *item.document.Find("fields");
  Node& fields = item.document.Set("fields", Node::Map(written.where));
  Recipe recipe;
  if (!ReadRecipe(recipe, written, faults)) return;
  try {
    item.file = cache.Get(kSynthesizerVersion + written.ToJson(), ".wav",
                          [&](const std::filesystem::path& file) { SaveFile(file, ToWav(Synthesize(recipe))); });
  } catch (const DataError& error) {
    return faults.Add(written.Locate(error), error.Problem());
  }
  const std::size_t frames = (std::filesystem::file_size(item.file) - AudioClip::kHeaderBytes) / AudioClip::kFrameBytes;
  fields.Set("length", Node::Number(static_cast<double>(frames) / AudioClip::kFramesPerSecond));
}

}  // namespace Orvane::ContentBuild
