// One game in the list of classic games, with a button to play it, or one to unlock it that shows whether the player
// has the stars. Both of the latter try the unlock, so that a player who is short of stars hears how many it takes.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "game/shell/config/classic_modes_config.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane {
class Image;
}

namespace Orvane::Backend {
class IAssetService;
}

namespace Orvane::Solitaire {

class IPlayerService;
class LevelTextDefinition;

class ClassicModesPopupItem final : public Component {
 public:
  static void Describe(Type<ClassicModesPopupItem>& type);

  void Initialize(const ClassicModesConfig::Mode& newMode, bool unlocked);
  const ClassicModesConfig::Mode& Mode() const { return mode; }
  void AllowUnlock(bool allow);

  void Play() { onPlay(mode); }
  void Unlock() { onUnlock(mode); }

  Callback<void(const ClassicModesConfig::Mode&)> onPlay, onUnlock;

 private:
  void HandleCreated() override;
  // The caption shows a ticket or the fee, and tickets come and go while the list is closed.
  void HandleEnabled() override { UpdatePlayText(); }
  void UpdatePlayText();
  void ShowButtons();

  Handle<Backend::IAssetService> assetService;
  Handle<IPlayerService> playerService;
  Handle<LevelTextDefinition> levelText;
  Handle<SceneObject> playButton, unlockButton, shortButton;
  Handle<Image> logo;
  Handle<Text> nameText, descriptionText, costText, shortCostText, playText;
  FormattedText rewardText;

  ClassicModesConfig::Mode mode;
  bool unlocked = false;
};

}  // namespace Orvane::Solitaire
