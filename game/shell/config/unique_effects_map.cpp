/*
 * Registers the world unlock portal's asset reference, so that the effect can be named in data.
 */
#include "game/shell/config/unique_effects_map.h"

#include "engine/core/types/type.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(UniqueEffectsMap);
void UniqueEffectsMap::Describe(Type<UniqueEffectsMap>& type) {
  type.Base<Asset>().Field("worldUnlockPortalAsset", &UniqueEffectsMap::worldUnlockPortalAsset);
}

}  // namespace Orvane::Solitaire
