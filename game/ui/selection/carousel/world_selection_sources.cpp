/*
 * Fills the carousel with drones for the worlds, the classic modes and the announced extras. Each
 * source builds its elements through the inherited CreateElement and then sets up the button it
 * finds inside the drone's content, if its kind needs that. Worlds and classic modes compare the
 * player's highest won level with an unlock level to decide on the lock. A press on a world runs
 * through SelectWorld, which records the choice, enters the world and loads its scene.
 */
#include "game/ui/selection/carousel/world_selection_sources.h"

#include "backend/services/analytics/analytics_service.h"
#include "backend/services/asset/asset_service.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "game/model/blockade_type.h"
#include "game/shell/config/classic_modes_config.h"
#include "game/shell/config/game_features.h"
#include "game/shell/loading/loading_screen.h"
#include "game/shell/player/player_service.h"
#include "game/shell/scenes/level_selection_service.h"
#include "game/shell/scenes/scene_service.h"
#include "game/shell/sound/sound_config.h"
#include "game/ui/selection/carousel/world_selection_button.h"
#include "game/widgets/transport/drone.h"

namespace Orvane::Solitaire {

namespace {

// The number of the highest level won; 0 for none.
int PlayerLevel(const ILevelSelectionService& levels, const IPlayerService& player) {
  return levels.GetLevelNumber(player.GetPlayerData().MaxPlayed());
}

}  // namespace

ORVANE_TYPE(WorldSource);
void WorldSource::Describe(Type<WorldSource>& type) {
  type.Base<WorldSelectionSource>()
      .Inject(&WorldSource::levelSelectionService)
      .Inject(&WorldSource::playerService)
      .Inject(&WorldSource::assetService)
      .Inject(&WorldSource::analyticsService)
      .Inject(&WorldSource::blockade)
      .Inject(&WorldSource::sceneService)
      .Inject(&WorldSource::loadingScreen)
      .Inject(&WorldSource::worldConfig)
      .Inject(&WorldSource::sounds)
      .Field("buttonTemplate", &WorldSource::buttonTemplate)
      .Field("buttonSound", &WorldSource::buttonSound)
      .Field("lockedText", &WorldSource::lockedText)
      .Field("firstWorldAnalytics", &WorldSource::firstWorldAnalytics);
}

std::vector<Handle<Drone>> WorldSource::CreateDrones(SceneObject& droneContainer) {
  std::vector<Handle<Drone>> drones;
  for (int i = 0; i < std::ssize(worldConfig->worlds); ++i) {
    Drone& drone = CreateElement(*buttonTemplate, droneContainer);
    InitializeButton(i, *drone.Container().GetComponentInChildren<WorldSelectionButton>());
    // The star counter is optional in the template, unlike the button, which is dereferenced
    // without a check. The world has to be set before the text is updated, as the text depends on
    // it.
    if (const auto starCounter = drone.Container().GetComponentInChildren<WorldStarCounter>()) {
      starCounter->SetWorld(i);
      starCounter->UpdateCounterText();
    }
    drones.emplace_back(&drone);
  }
  return drones;
}

void WorldSource::InitializeButton(int worldIndex, WorldSelectionButton& button) {
  const WorldConfig& world = *worldConfig->worlds[worldIndex];
  const int unlockLevel = levelSelectionService->FirstLevelOfWorld(worldIndex);
  // Both pictures are handed to the button by callback, so the rest of the setup doesn't wait for
  // them.
  assetService->Load<Sprite>(world.worldSelectImage, {&button, &WorldSelectionButton::FadeInImage});
  assetService->Load<Sprite>(world.worldSelectLogo, {&button, &WorldSelectionButton::FadeInLogo});
  button.Owner().SetName("World" + std::to_string(worldIndex + 1));
  // The index is captured by value, since the handler runs long after the loop that passed it in
  // has ended.
  button.OnClick() += {this, [this, worldIndex] { SelectWorld(worldIndex); }};
  // Two separate locks: the configuration can close a world whatever the player has won, and
  // otherwise progress decides. With an unlock level of 20, a player at 19 finds it locked and one
  // at 20 finds it open.
  button.SetLocked(world.worldLocked || PlayerLevel(*levelSelectionService, *playerService) < unlockLevel);
  // A world closed by the configuration gets no unlock level, because no level would open it.
  if (!world.worldLocked) button.SetUnlockLevel(unlockLevel);
  // A world that only progress locks still shows its name; `lockedText` is for the configuration's
  // lock alone.
  button.text = world.worldLocked ? lockedText : world.AssetName();
  button.worldIndex = worldIndex;
}

void WorldSource::SelectWorld(int index) {
  // The order matters: a press while input is blocked returns before `loading` is set, so a later
  // press still works. The exchange lets the first accepted press through and turns away those
  // after it, as nothing here resets the flag.
  if (blockade->IsBlocked(BlockadeType::Input) || std::exchange(loading, true)) return;
  if (index == 0 && firstWorldAnalytics) analyticsService->Send(*firstWorldAnalytics);
  sounds->Play(buttonSound);
  loadingScreen->SetMaterial(index + 1);
  // EnterWorld takes no index, so the world must be selected before it, and both come before the
  // scene that shows the result.
  levelSelectionService->SelectWorld(index);
  levelSelectionService->EnterWorld();
  sceneService->LoadScene(kWorldScene, false);
}

ORVANE_TYPE(ClassicModesSource);
void ClassicModesSource::Describe(Type<ClassicModesSource>& type) {
  type.Base<WorldSelectionSource>()
      .Inject(&ClassicModesSource::levelSelectionService)
      .Inject(&ClassicModesSource::playerService)
      .Inject(&ClassicModesSource::gameFeatures)
      .Inject(&ClassicModesSource::classicModesConfig)
      .Field("classicModesTemplate", &ClassicModesSource::classicModesTemplate)
      .Field("lockedText", &ClassicModesSource::lockedText)
      .Field("unlockedText", &ClassicModesSource::unlockedText);
}

std::vector<Handle<Drone>> ClassicModesSource::CreateDrones(SceneObject& droneContainer) {
  // An empty list leaves no gap on the carousel, since the manager just appends nothing.
  if (!gameFeatures->enableClassicModes) return {};
  Drone& drone = CreateElement(*classicModesTemplate, droneContainer);
  WorldSelectionButton& button = *drone.Container().GetComponentInChildren<WorldSelectionButton>();
  const int unlockLevel = classicModesConfig->minimumLevel;
  button.SetLocked(PlayerLevel(*levelSelectionService, *playerService) < unlockLevel);
  button.SetUnlockLevel(unlockLevel);
  // Reads the lock back from the button, so this must follow SetLocked. Both texts receive the
  // level, whether they use it or not.
  button.text = Format(button.Locked() ? lockedText : unlockedText, unlockLevel);
  return {&drone};
}

ORVANE_TYPE(ComingSoonSource);
void ComingSoonSource::Describe(Type<ComingSoonSource>& type) {
  type.Base<WorldSelectionSource>()
      .Field("quantity", &ComingSoonSource::quantity)
      .Field("comingSoonTemplate", &ComingSoonSource::comingSoonTemplate);
}

std::vector<Handle<Drone>> ComingSoonSource::CreateDrones(SceneObject& droneContainer) {
  std::vector<Handle<Drone>> drones;
  // A quantity of zero or less gives no elements.
  for (int i = 0; i < quantity; ++i) drones.emplace_back(&CreateElement(*comingSoonTemplate, droneContainer));
  return drones;
}

}  // namespace Orvane::Solitaire
