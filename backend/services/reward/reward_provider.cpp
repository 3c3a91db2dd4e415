/*
 * Describes the fields that the providers share and picks a sprite by index, bounded to the list.
 */
#include "backend/services/reward/reward_provider.h"

#include <algorithm>

#include "engine/core/types/type.h"
#include "engine/graphics/sprite.h"

namespace Orvane::Backend {

ORVANE_TYPE(AbstractRewardProvider);
void AbstractRewardProvider::Describe(Type<AbstractRewardProvider>& type) {
  type.Base<Asset>()
      .Implements<IRewardProvider>()
      .Field("name", &AbstractRewardProvider::name)
      .Field("formatString", &AbstractRewardProvider::formatString)
      .Field("rewardSprites", &AbstractRewardProvider::rewardSprites);
}

std::shared_ptr<Sprite> AbstractRewardProvider::GetRewardSprite(int index) const {
  // Comes first, since with no sprites the upper bound below would be -1, under the lower one.
  if (rewardSprites.empty()) return nullptr;
  // With three sprites, index 5 gives the one at 2, and -1 the one at 0.
  return rewardSprites[std::clamp(index, 0, static_cast<int>(rewardSprites.size()) - 1)];
}

}  // namespace Orvane::Backend
