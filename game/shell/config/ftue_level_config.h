// The popups that explain something new as a level starts.
#pragma once

#include <vector>

#include "backend/services/asset/asset_reference.h"
#include "engine/core/asset.h"

namespace Orvane::Solitaire {

class FTUELevelConfig final : public Asset {
 public:
  struct FTUEPopup {
    static void Describe(Type<FTUEPopup>& type);

    // The level's number as the player sees it, from 1.
    int levelIndex = 0;
    Backend::AssetReference ftuePopup;
  };

  static void Describe(Type<FTUELevelConfig>& type);

  std::vector<FTUEPopup> ftuePages;
};

}  // namespace Orvane::Solitaire
