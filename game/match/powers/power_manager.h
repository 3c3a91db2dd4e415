// Fills a level's foldout with a button for each power that the level's number has unlocked, and dims the table while
// one is on. With no power to offer, and at the end of the match, its object is switched off.
#pragma once

#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"

namespace Orvane {
class Container;
}

namespace Orvane::Solitaire {

class FoldoutMenu;
class ILevelSelectionService;
class PowerButton;
class PowersConfig;

// Carries the foldout's state from level to level, for one run of the game.
struct PowerMenuPreference : Object {
  bool shown = true;
};

class PowerManager final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<PowerManager>& type);

  // Switches off the power that is on.
  void Cancel();

 private:
  void ShowFoldout(bool show);
  void OnMatchEnd();

  void HandleCreated() override;
  void HandleStarted() override;

  Handle<Container> diContainer;
  Handle<PowersConfig> config;
  Handle<ILevelSelectionService> levelSelectionService;
  Handle<PowerMenuPreference> preference;

  // On the root of a template.
  Handle<PowerButton> powerButton;
  Handle<SceneObject> powerContainer;
  // It must let taps through to the table.
  Handle<SceneObject> overlay;
  Handle<FoldoutMenu> powerFoldout;

  std::vector<Handle<PowerButton>> buttons;
};

// For a popup that teaches a power: opens the foldout whenever it is enabled.
class ForceShowPowerFoldout final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<ForceShowPowerFoldout>& type);

 private:
  void HandleEnabled() override;
};

}  // namespace Orvane::Solitaire
