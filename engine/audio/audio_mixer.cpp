/*
 * Blends snapshots into one level for each of the mixer's groups and hands the fades to the
 * AudioSystem, keeping no state of the blend itself. Groups and snapshots are matched by asset
 * name alone, which is why CheckContent() compares those names.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <numeric>

#include "engine/audio/audio_system.h"
#include "engine/core/spelling.h"
#include "engine/core/types/serialization.h"
#include "engine/scene/world.h"

namespace Orvane {

ORVANE_TYPE(AudioMixerGroup);
ORVANE_TYPE(AudioMixerSnapshot);
ORVANE_TYPE(AudioMixer);

void AudioMixerGroup::Describe(Type<AudioMixerGroup>& type) {
  type.Base<Asset>().Field("volume", &AudioMixerGroup::volume);
}

void AudioMixerSnapshot::Describe(Type<AudioMixerSnapshot>& type) {
  type.Base<Asset>().Field("volumes", &AudioMixerSnapshot::volumes);
}

void AudioMixer::Describe(Type<AudioMixer>& type) {
  type.Base<Asset>().Field("groups", &AudioMixer::groups).Field("snapshots", &AudioMixer::snapshots);
}

void AudioMixer::TransitionToSnapshots(World& world, std::span<const std::shared_ptr<AudioMixerSnapshot>> targets,
                                       std::span<const float> weights, float seconds) const {
  if (targets.size() != weights.size() || std::ranges::count(targets, nullptr) > 0) {
    throw std::invalid_argument("A transition needs a snapshot for each weight");
  }
  const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
  // Written this way round, the test also turns away a NaN sum, and it keeps the division below
  // from dividing by zero.
  if (!(total > 0)) return;

  for (const auto& group : groups) {
    float level = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
      const auto volume = targets[i]->volumes.find(group->AssetName());
      // With weights 3 and 1, a group at 0.2 in the first snapshot and left out of the second gets
      // 0.75 * 0.2 + 0.25 * 1 = 0.4.
      level += weights[i] / total * (volume == targets[i]->volumes.end() ? 1 : volume->second);
    }
    world.Get<AudioSystem>().FadeGroup(group, level, seconds);
  }
}

void AudioMixer::CheckContent() const {
  // Must come first, as the loops below follow each pointer.
  if (std::ranges::count(groups, nullptr) + std::ranges::count(snapshots, nullptr) > 0) {
    throw DataError("a group or snapshot is empty");
  }
  std::vector<std::string> names;
  for (const auto& group : groups) names.push_back(group->AssetName());
  for (const auto& snapshot : snapshots) {
    for (const auto& [name, volume] : snapshot->volumes) {
      // A misspelt name would otherwise go unnoticed: a transition looks up its own groups' names
      // only, and the group that was meant would play at 1.
      if (std::ranges::count(names, name) > 0) continue;
      DataError error(snapshot->AssetName() + " sets the unknown group '" + name + "'" + DidYouMean(name, names));
      error.Under("snapshots");
      throw error;
    }
  }
}

}  // namespace Orvane
