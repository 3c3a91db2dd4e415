// Loads the selected level, with the cage of its moving track if it has one. Nothing appears unless all of it has
// loaded.
#pragma once

#include "game/match/loading/blockade_instantiator.h"

namespace Orvane {
class Template;
}

namespace Orvane::Solitaire {

class ILevelSelectionService;
class MatchModifierConfig;
class StockPileConfig;

class LevelInitializer : public BlockadeInstantiator {
 public:
  static void Describe(Type<LevelInitializer>& type);

 protected:
  Backend::IAsyncOperation<> PerformInstantiation() override;

 private:
  template <class T>
  using Loading = Backend::IAsyncOperation<std::shared_ptr<T>>;

  void OnLevelLoaded();
  void InstantiateLevel();

  Handle<ILevelSelectionService> levelSelectionService;
  Handle<SceneObject> matchContainer;
  // The parent of a moving track's effects.
  Handle<SceneObject> levelStaticCanvas;
  Backend::AssetReference movingLevelCage, movingLevelEffects;

  Loading<Template> levelLoad;
  // Null where the level has no such configuration.
  Loading<MatchModifierConfig> tableModsLoad;
  Loading<StockPileConfig> stockModsLoad;
};

}  // namespace Orvane::Solitaire
