// Announces the classic games to a player who has come far enough, until that player has once answered, on any device.
// The answer follows the account. The device keeps it too, for the top bar's button to the classic games, and one that
// a device kept for itself before the answer followed the account still counts there.
#pragma once

#include "backend/services/asset/asset_reference.h"
#include "backend/services/local/local_storage.h"
#include "engine/scene/component.h"
#include "game/shell/player/local_persistent_data.h"

namespace Orvane {
class Container;
}

namespace Orvane::Backend {
class IAssetService;
}

namespace Orvane::Solitaire {

class ClassicModesConfig;
class FlagData;
class ILevelSelectionService;
class IPlayerService;

class ClassicModesIntroController final : public Component {
 public:
  static constexpr const char* kFlagName = "seen_classic_intro";

  static void Describe(Type<ClassicModesIntroController>& type);

 private:
  void HandleCreated() override;
  void Show(const SceneObject& source);
  void Dismiss();
  void RememberOnDevice();

  Handle<Container> container;
  Handle<ClassicModesConfig> config;
  Handle<ILevelSelectionService> levelSelectionService;
  Handle<IPlayerService> playerService;
  Handle<Backend::IAssetService> assetService;
  Handle<FlagData> flags;
  Handle<Backend::LocalStorage<LocalPersistentData>> deviceFlags;
  // Its first button dismisses it.
  Backend::AssetReference popupTemplate;

  Handle<SceneObject> popup;
};

}  // namespace Orvane::Solitaire
