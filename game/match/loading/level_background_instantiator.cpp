#include "game/match/loading/level_background_instantiator.h"

#include "engine/core/types/type.h"
#include "engine/scene/world.h"
#include "game/match/flow/level_controller.h"
#include "game/match/loading/match_ui_installer.h"
#include "game/shell/config/world_config.h"
#include "game/shell/scenes/level_selection_service.h"
#include "game/shell/sound/music_service.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(LevelBackgroundInstantiator);
void LevelBackgroundInstantiator::Describe(Type<LevelBackgroundInstantiator>& type) {
  type.Base<BlockadeInstantiator>()
      .Inject(&LevelBackgroundInstantiator::levelSelectionService)
      .Field("musicPlayer", &LevelBackgroundInstantiator::musicPlayer);
}

Backend::IAsyncOperation<> LevelBackgroundInstantiator::PerformInstantiation() {
  // Each city has its own.
  const auto load = LoadAndInstantiate(
      GetRandomBackground(levelSelectionService->GetSelectedCity()), nullptr,
      [this](SceneObject& background) { AddPostLevelPopup(background.GetComponent<LevelController>()); },
      Search::IncludeInactive, true);
  musicPlayer->Play(levelSelectionService->GetSelectedWorld()->music);
  return load;
}

const Backend::AssetReference& LevelBackgroundInstantiator::GetRandomBackground(const City& city) {
  return city.levelBackgrounds.at(GetWorld().GetRandom().Next(static_cast<int>(city.levelBackgrounds.size())));
}

void LevelBackgroundInstantiator::AddPostLevelPopup(Handle<LevelController> controller) {
  const auto canvas = GetWorld().FindObject(MatchUIInstaller::kCanvasName);
  // Its pictures are decoded as the match ends (LevelController), not held through the whole level; and each world has
  // its own, which are not all kept once the player has been through the worlds.
  LoadAndInstantiate(
      levelSelectionService->GetSelectedWorld()->postLevelPopupVariant, canvas,
      [controller](SceneObject& popup) {
        popup.SetSiblingIndex(0);
        controller->Initialize(*popup.GetComponent<IPostLevelPopup>());
      },
      Search::Active, true);
}

}  // namespace Orvane::Solitaire
