// What the small buttons of the menus do.
#pragma once

#include <string>

#include "backend/foundation/bridge/ov_behaviour.h"

namespace Orvane::Backend {
class IBlockade;
}

namespace Orvane::Solitaire {

class GameFeatures;
class GlobalWorldConfig;
class ILevelSelectionService;
class ISceneService;

// Hides its object while no way to free coins is switched on.
class FreeCoinsEnabled final : public Component {
 public:
  static void Describe(Type<FreeCoinsEnabled>& type);

 protected:
  void HandleCreated() override;

 private:
  void Evaluate();

  Handle<GameFeatures> gameFeatures;
};

class GoToWorldSelect final : public Component {
 public:
  static void Describe(Type<GoToWorldSelect>& type);

  // Does nothing while input is blocked.
  void Go();

 private:
  Handle<ISceneService> sceneService;
  Handle<GlobalWorldConfig> worldLevelConfig;
  Handle<ILevelSelectionService> levelSelectionService;
  Handle<Backend::IBlockade> blockade;
};

class QuitButton final : public Component {
 public:
  static void Describe(Type<QuitButton>& type);

  void Quit();
};

// Sends its text to the message toaster.
class InGameMessageDispatcher final : public Backend::OVBehaviour {
 public:
  static void Describe(Type<InGameMessageDispatcher>& type);

  void Dispatch();

 private:
  std::string message;
};

}  // namespace Orvane::Solitaire
