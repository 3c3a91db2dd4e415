// The list of classic games, opened by ShowClassicModesEvent. The server unlocks a game for stars, one at a time, once
// the player has said yes to the price, and an unlocked game is paid for like a level.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "game/shell/config/classic_modes_config.h"
#include "game/widgets/text/formatted_text.h"

namespace Orvane {
class Container;
class Text;
}  // namespace Orvane

namespace Orvane::Backend {
class AsyncCallFactory;
class IBlockade;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class ClassicModesPopupItem;
class GameFeatures;
class IClassicModesService;
class ILevelSelectionService;
class IPlayerService;
class UnlockableData;

class ClassicModesPopupController final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<ClassicModesPopupController>& type);

  // The yes of the question that OnUnlockItem asks.
  void ConfirmUnlock();

 private:
  using Mode = ClassicModesConfig::Mode;

  void HandleStarted() override;
  void OnShowClassicModes();
  void OnPlayItem(const Mode& mode);
  void OnUnlockItem(const Mode& mode);
  void Unlock(const Mode& mode);
  void OnUnlocked(const Mode& mode, int starsLeft);
  void AllowUnlocks(bool allow);
  void ShowErrorMessage(const std::string& message, int cost);

  Handle<UnlockableData> unlockables;
  Handle<ClassicModesConfig> config;
  Handle<ILevelSelectionService> levelSelectionService;
  Handle<IPlayerService> playerService;
  Handle<Backend::AsyncCallFactory> callFactory;
  Handle<GameFeatures> gameFeatures;
  Handle<Container> diContainer;
  Handle<IClassicModesService> classicModesService;
  Handle<Backend::IBlockade> blockade;

  Handle<SceneObject> container;
  Handle<SceneObject> itemContainer;
  Handle<ClassicModesPopupItem> itemTemplate;
  Handle<SceneObject> errorWindow;
  Handle<Text> errorText;
  // {0} is the cost.
  std::string notEnoughStarsMessage;
  // Asks before the stars are spent: {0} is the cost, {1} the game's name, {2} the stars that the player has.
  Handle<SceneObject> confirmWindow;
  FormattedText confirmText;

  std::optional<Mode> asked;

  std::vector<Handle<ClassicModesPopupItem>> items;
};

}  // namespace Orvane::Solitaire
