// Keeps an object that outlives scenes active only in some of them, and perhaps only while a local flag is set.
#pragma once

#include <string>
#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"
#include "game/shell/player/local_persistent_data.h"

namespace Orvane::Solitaire {

struct SceneLoadedEvent;

class DisplayInScene : public Backend::OVBehaviour {
 public:
  // What to do in the listed scenes; in all others it does the opposite.
  enum class DisplayAction { Hide, Show };

  static void Describe(Type<DisplayInScene>& type);

  void Evaluate();

  DisplayAction action = DisplayAction::Hide;
  // Optional; active whenever this object is not.
  Handle<SceneObject> alternative;
  std::string flagName;
  std::vector<std::string> scenes;

 protected:
  void HandleCreated() override;

 private:
  void OnSceneLoaded(const SceneLoadedEvent& event);

  Handle<Backend::ILocalStorage<LocalPersistentData>> flags;
  std::string currentScene;
};
ORVANE_ENUM(DisplayInScene::DisplayAction, Hide, Show)

}  // namespace Orvane::Solitaire
