// Has the engine replace the current scene. Fails for a name that no scene has.
#pragma once

#include <string>
#include <utility>

#include "backend/foundation/async/async_operation.h"

namespace Orvane {
class World;
}

namespace Orvane::Solitaire {

class LoadSceneOperation final : public Backend::AsyncOperation<> {
 public:
  LoadSceneOperation(World& world, std::string sceneName);

 private:
  Routine Run() override;
  void OnSceneLoaded();

  Handle<World> world;
  std::string sceneName;
};

}  // namespace Orvane::Solitaire
