// One of the game's sounds, or a playlist: its clips, how the next is chosen, and how it is played. Everyone who holds
// the asset shares its place in the list.
#pragma once

#include <cstdint>
#include <vector>

#include "backend/services/asset/asset_reference.h"
#include "engine/core/asset.h"
#include "engine/core/types/enum.h"

namespace Orvane {
class Random;
}  // namespace Orvane

namespace Orvane::Solitaire {

enum class SoundGroup { None, Music, UI, Gameplay };
ORVANE_ENUM(SoundGroup, None, Music, UI, Gameplay)

// Different never picks the same clip twice running; Progressive stays on the last until it is reset.
enum class SelectionMethod { Sequential, Random, Different, Progressive };
ORVANE_ENUM(SelectionMethod, Sequential, Random, Different, Progressive)

class SoundReference : public Asset {
 public:
  static void Describe(Type<SoundReference>& type);

  // Empty when it has no clips.
  Backend::AssetReference GetNextClip(Random& random);
  // Clamped to the clips.
  void Reset(int newIndex = 0);

  SelectionMethod method = SelectionMethod::Sequential;
  SoundGroup group = SoundGroup::None;
  std::vector<Backend::AssetReference> clips;
  // Seconds for which a clip stays loaded after its last use; for good unless positive.
  std::int64_t cacheDuration = 0;
  float volume = 1;
  bool loop = false;

 private:
  // The next clip, or for the two random methods the last one.
  int index = 0;
};

}  // namespace Orvane::Solitaire
