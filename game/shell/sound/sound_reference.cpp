/*
 * Chooses a sound's next clip and keeps the place in the list between calls. Sequential and
 * Progressive return the clip at the index and then advance it, while the random methods move the
 * index first and return the clip it lands on.
 */
#include "game/shell/sound/sound_reference.h"

#include "engine/core/random.h"
#include "engine/core/types/type.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(SoundReference);
void SoundReference::Describe(Type<SoundReference>& type) {
  type.Base<Asset>()
      .Field("method", &SoundReference::method)
      .Field("group", &SoundReference::group)
      .Field("clips", &SoundReference::clips)
      .Field("cacheDuration", &SoundReference::cacheDuration)
      .Field("volume", &SoundReference::volume)
      .Field("loop", &SoundReference::loop);
}

Backend::AssetReference SoundReference::GetNextClip(Random& random) {
  const int count = static_cast<int>(clips.size());
  if (count == 0) return {};
  switch (method) {
    case SelectionMethod::Sequential:
      return clips.at(std::exchange(index, (index + 1) % count));
    case SelectionMethod::Progressive:
      // Three clips give 0, 1, 2, 2 and so on.
      return clips.at(std::exchange(index, std::min(index + 1, count - 1)));
    case SelectionMethod::Random:
      index = random.Next(count);
      break;
    case SelectionMethod::Different:
      // The step is at least 1 and less than a full round. With three clips and index 1 it is 1 or
      // 2, which leads to 2 or 0.
      index = (index + 1 + random.Next(count - 1)) % count;
      break;
  }
  return clips.at(index);
}

void SoundReference::Reset(int newIndex) {
  // Without clips the upper bound is -1, so the maximum with 0 is taken last.
  index = std::max(0, std::min(newIndex, static_cast<int>(clips.size()) - 1));
}

}  // namespace Orvane::Solitaire
