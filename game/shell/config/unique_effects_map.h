// Effects that play too rarely to be kept loaded.
#pragma once

#include "backend/services/asset/asset_reference.h"
#include "engine/core/asset.h"

namespace Orvane::Solitaire {

class UniqueEffectsMap final : public Asset {
 public:
  static void Describe(Type<UniqueEffectsMap>& type);

  Backend::AssetReference worldUnlockPortalAsset;
};

}  // namespace Orvane::Solitaire
