/*
 * Decides, when the component is created, whether to show the popup that introduces the classic
 * games, and shows it once its template has loaded. The level, the account's flag and the device's
 * flag are checked in that order, and each can end the work before anything is loaded. Dismiss
 * sets both flags, so a later creation stops at one of those checks.
 */
#include "game/ui/classic/classic_modes_intro_controller.h"

#include "backend/services/asset/asset_service.h"
#include "engine/content/template.h"
#include "engine/core/container.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/controls/button.h"
#include "game/shell/config/classic_modes_config.h"
#include "game/shell/player/player_records.h"
#include "game/shell/player/player_service.h"
#include "game/shell/scenes/level_selection_service.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(ClassicModesIntroController);
void ClassicModesIntroController::Describe(Type<ClassicModesIntroController>& type) {
  using Self = ClassicModesIntroController;
  type.Base<Component>()
      .Inject(&Self::container)
      .Inject(&Self::config)
      .Inject(&Self::levelSelectionService)
      .Inject(&Self::playerService)
      .Inject(&Self::assetService)
      .Inject(&Self::flags)
      .Inject(&Self::deviceFlags)
      .Field("popupTemplate", &Self::popupTemplate);
}

void ClassicModesIntroController::HandleCreated() {
  const int level = levelSelectionService->GetLevelNumber(playerService->GetPlayerData().MaxPlayed());
  if (level < config->minimumLevel) return;
  // An answer known to the account is copied to this device here, so the device has it even if the
  // popup never showed on it.
  if (flags->GetFlag(kFlagName)) return RememberOnDevice();
  if (deviceFlags->Value().Get<bool>(kFlagName)) return;
  assetService->Load<Template>(popupTemplate,
                               {this, [this](const std::shared_ptr<Template>& loaded) { Show(loaded->Root()); }});
}

void ClassicModesIntroController::Show(const SceneObject& source) {
  popup = &Instantiate(*container, source, Owner());
  popup->GetComponentInChildren<Button>()->onClick += {this, &ClassicModesIntroController::Dismiss};
}

void ClassicModesIntroController::Dismiss() {
  flags->SetFlag(kFlagName, true);
  RememberOnDevice();
  popup->Destroy();
}

void ClassicModesIntroController::RememberOnDevice() {
  // Skips the save when nothing would change, since HandleCreated comes here each time that the
  // account's flag is set.
  if (deviceFlags->Value().Get<bool>(kFlagName)) return;
  deviceFlags->Value().Set(kFlagName, true);
  deviceFlags->Save();
}

}  // namespace Orvane::Solitaire
