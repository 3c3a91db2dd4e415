// The worlds, their cities and their levels, all in the order of play. A fee of 0 leaves it to the city, then to the
// world.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/services/asset/asset_reference.h"
#include "engine/core/asset.h"
#include "engine/core/math.h"

namespace Orvane::Solitaire {

struct CameraStopPoint {
  static void Describe(Type<CameraStopPoint>& type);

  Vec3 position{0};
  // Degrees about x, y and z.
  Vec3 rotation{0};
};

struct Level {
  static void Describe(Type<Level>& type);

  int levelFee = 0;
  // The template of the cards' layout, a MatchModifierConfig and a StockPileConfig. The last two may be empty.
  Backend::AssetReference levelAsset;
  Backend::AssetReference matchModAsset;
  Backend::AssetReference stockPileAsset;
};

struct City {
  static void Describe(Type<City>& type);

  std::string name;
  int cityFee = 0;
  // Where the camera stands on the world's map.
  CameraStopPoint stopPoint;
  // Each level gets one of them at random.
  std::vector<Backend::AssetReference> levelBackgrounds;
  std::vector<Level> levels;
};

class WorldConfig final : public Asset, public IContentCheck {
 public:
  static void Describe(Type<WorldConfig>& type);

  void CheckContent() const override;
  int LevelsBeforeCity(int cityIndex) const;
  int EntryFee(int cityIndex, int levelIndex) const;

  std::string worldName;
  // Shown as coming later: it cannot be entered or advanced into.
  bool worldLocked = false;
  int worldFee = 0;
  // Where the next world's level numbers go on. The content build holds it to the cities' levels.
  int totalLevelCount = 0;
  Backend::AssetReference postLevelPopupVariant;
  Backend::AssetReference worldSelectImage;
  Backend::AssetReference worldSelectLogo;
  Backend::AssetReference levelSelectView;
  Backend::AssetReference worldTemplate;
  Backend::AssetReference music;
  std::vector<City> cities;
  // Open while the player is inside the world.
  std::vector<std::string> assetBundles;
};

class GlobalWorldConfig final : public Asset {
 public:
  static void Describe(Type<GlobalWorldConfig>& type);

  std::string worldSelectionSceneName;
  std::vector<std::shared_ptr<WorldConfig>> worlds;
};

}  // namespace Orvane::Solitaire
