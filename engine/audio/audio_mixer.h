// Volumes by kind of sound. A source plays through a group, a snapshot gives each group a volume, and a mixer moves
// its groups to a weighted blend of snapshots.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/asset.h"

namespace Orvane {

class World;

class AudioMixerGroup : public Asset {
 public:
  static void Describe(Type<AudioMixerGroup>& type);

  // Multiplies whatever the snapshots say.
  float volume = 1;
};

class AudioMixerSnapshot : public Asset {
 public:
  static void Describe(Type<AudioMixerSnapshot>& type);

  // By the groups' asset names; a group that is left out is at 1.
  std::map<std::string, float> volumes;
};

class AudioMixer : public Asset, public IContentCheck {
 public:
  static void Describe(Type<AudioMixer>& type);

  // Takes `seconds` of real time. Weights are relative to their sum; when that is not positive, nothing changes.
  // Throws std::invalid_argument unless each snapshot has a weight.
  void TransitionToSnapshots(World& world, std::span<const std::shared_ptr<AudioMixerSnapshot>> targets,
                             std::span<const float> weights, float seconds) const;

  void CheckContent() const override;

  std::vector<std::shared_ptr<AudioMixerGroup>> groups;
  std::vector<std::shared_ptr<AudioMixerSnapshot>> snapshots;
};

}  // namespace Orvane
