// The classic games on offer.
#pragma once

#include <string>
#include <vector>

#include "backend/services/asset/asset_reference.h"
#include "engine/core/asset.h"

namespace Orvane::Solitaire {

class ClassicModesConfig final : public Asset, public IContentCheck {
 public:
  struct Mode {
    static void Describe(Type<Mode>& type);

    std::string id;
    std::string name;
    std::string description;
    Backend::AssetReference logoAsset;
    // Stars, to unlock it.
    int cost = 0;
    // Coins, for each game and for each win.
    int entryFee = 0;
    int reward = 0;
    Backend::AssetReference matchTemplateAsset;
  };

  static void Describe(Type<ClassicModesConfig>& type);

  void CheckContent() const override;

  // The level number that unlocks them.
  int minimumLevel = 0;
  // In the order of display.
  std::vector<Mode> modes;
};

}  // namespace Orvane::Solitaire
