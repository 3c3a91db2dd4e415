// Announces the classic games to a player who has come far enough, until that player has once answered.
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

  Handle<Container> container;
  Handle<ClassicModesConfig> config;
  Handle<ILevelSelectionService> levelSelectionService;
  Handle<IPlayerService> playerService;
  Handle<Backend::IAssetService> assetService;
  Handle<Backend::LocalStorage<LocalPersistentData>> flags;
  // Its first button dismisses it.
  Backend::AssetReference popupTemplate;

  Handle<SceneObject> popup;
};

}  // namespace Orvane::Solitaire
