/*
 * Registers the tree of worlds, cities and levels, and answers two questions about a world: how
 * many levels come before a city, and what a level costs to enter. The content check reuses the
 * level count to compare the stored total with the cities.
 */
#include "game/shell/config/world_config.h"

#include <fmt/core.h>

#include "engine/core/types/type.h"
#include "game/shell/config/ladder.h"

namespace Orvane::Solitaire {

void CameraStopPoint::Describe(Type<CameraStopPoint>& type) {
  type.Field("position", &CameraStopPoint::position).Field("rotation", &CameraStopPoint::rotation);
}

void Level::Describe(Type<Level>& type) {
  type.Field("levelFee", &Level::levelFee)
      .Field("levelAsset", &Level::levelAsset)
      .Field("matchModAsset", &Level::matchModAsset)
      .Field("stockPileAsset", &Level::stockPileAsset);
}

void City::Describe(Type<City>& type) {
  type.Field("name", &City::name)
      .Field("cityFee", &City::cityFee)
      .Field("stopPoint", &City::stopPoint)
      .Field("levelBackgrounds", &City::levelBackgrounds)
      .Field("levels", &City::levels);
}

ORVANE_TYPE(WorldConfig);
void WorldConfig::Describe(Type<WorldConfig>& type) {
  type.Base<Asset>()
      .Field("worldName", &WorldConfig::worldName)
      .Field("worldLocked", &WorldConfig::worldLocked)
      .Field("worldFee", &WorldConfig::worldFee)
      .Field("totalLevelCount", &WorldConfig::totalLevelCount)
      .Field("postLevelPopupVariant", &WorldConfig::postLevelPopupVariant)
      .Field("worldSelectImage", &WorldConfig::worldSelectImage)
      .Field("worldSelectLogo", &WorldConfig::worldSelectLogo)
      .Field("levelSelectView", &WorldConfig::levelSelectView)
      .Field("worldTemplate", &WorldConfig::worldTemplate)
      .Field("music", &WorldConfig::music)
      .Field("cities", &WorldConfig::cities)
      .Field("assetBundles", &WorldConfig::assetBundles);
}

int WorldConfig::LevelsBeforeCity(int cityIndex) const {
  int count = 0;
  // With cities of 10, 12 and 8 levels, index 2 gives 22. An index equal to the number of cities
  // gives all 30, and a larger one throws.
  for (int city = 0; city < cityIndex; ++city) count += static_cast<int>(cities.at(city).levels.size());
  return count;
}

int WorldConfig::EntryFee(int cityIndex, int levelIndex) const {
  const City& city = cities.at(cityIndex);
  // The nearest fee that is not 0 wins. With a world fee of 100 and a city fee of 150, a level fee
  // of 0 gives 150, and a level fee of 200 gives 200. A level is free only if all three are 0.
  if (const int levelFee = city.levels.at(levelIndex).levelFee) return levelFee;
  return city.cityFee != 0 ? city.cityFee : worldFee;
}

void WorldConfig::CheckContent() const {
  // Passing the number of cities, one past the last index, makes the sum cover every city.
  const int count = LevelsBeforeCity(static_cast<int>(cities.size()));
  RequireContent(totalLevelCount == count, "totalLevelCount", fmt::format("the cities have {} levels", count));
}

ORVANE_TYPE(GlobalWorldConfig);
// The worlds are shared pointers to assets of their own, and each WorldConfig checks its own
// content.
void GlobalWorldConfig::Describe(Type<GlobalWorldConfig>& type) {
  type.Base<Asset>()
      .Field("worldSelectionSceneName", &GlobalWorldConfig::worldSelectionSceneName)
      .Field("worlds", &GlobalWorldConfig::worlds);
}

}  // namespace Orvane::Solitaire
