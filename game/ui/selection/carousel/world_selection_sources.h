// The three kinds of element on the carousel.
#pragma once

#include <memory>
#include <string>

#include "game/ui/selection/carousel/world_selection_manager.h"

namespace Orvane::Backend {
class AnalyticsMessage;
class IAnalyticsService;
class IAssetService;
class IBlockade;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class ClassicModesConfig;
class GameFeatures;
class GlobalWorldConfig;
class ILevelSelectionService;
class IPlayerService;
class ISceneService;
class LoadingScreen;
class SoundConfig;
class SoundReference;
class WorldSelectionButton;

// One element for each world, locked until all levels before it are won. A picture that fails to load leaves the
// template's.
class WorldSource final : public WorldSelectionSource {
 public:
  static void Describe(Type<WorldSource>& type);

  std::vector<Handle<Drone>> CreateDrones(SceneObject& droneContainer) override;
  // Leaves for the world's map. Does nothing while input is blocked, or once a world is chosen.
  void SelectWorld(int index);

 private:
  void InitializeButton(int worldIndex, WorldSelectionButton& button);

  Handle<ILevelSelectionService> levelSelectionService;
  Handle<IPlayerService> playerService;
  Handle<Backend::IAssetService> assetService;
  Handle<Backend::IAnalyticsService> analyticsService;
  Handle<Backend::IBlockade> blockade;
  Handle<ISceneService> sceneService;
  Handle<LoadingScreen> loadingScreen;
  Handle<GlobalWorldConfig> worldConfig;
  Handle<SoundConfig> sounds;

  Handle<SceneObject> buttonTemplate;
  std::shared_ptr<SoundReference> buttonSound;
  // For a world that the configuration locks.
  std::string lockedText;
  std::shared_ptr<Backend::AnalyticsMessage> firstWorldAnalytics;

  bool loading = false;
};

// The way to the classic games, while they are switched on. Its template says what a press does.
class ClassicModesSource final : public WorldSelectionSource {
 public:
  static void Describe(Type<ClassicModesSource>& type);

  std::vector<Handle<Drone>> CreateDrones(SceneObject& droneContainer) override;

 private:
  Handle<ILevelSelectionService> levelSelectionService;
  Handle<IPlayerService> playerService;
  Handle<GameFeatures> gameFeatures;
  Handle<ClassicModesConfig> classicModesConfig;

  Handle<SceneObject> classicModesTemplate;
  // {0} is the level that unlocks them.
  std::string lockedText, unlockedText;
};

class ComingSoonSource final : public WorldSelectionSource {
 public:
  static void Describe(Type<ComingSoonSource>& type);

  std::vector<Handle<Drone>> CreateDrones(SceneObject& droneContainer) override;

 private:
  int quantity = 0;
  Handle<SceneObject> comingSoonTemplate;
};

}  // namespace Orvane::Solitaire
