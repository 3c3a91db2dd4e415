// Brings in another of its animations at each visit of the scene, in turn. The count is kept on the device.
#pragma once

#include <string>
#include <vector>

#include "backend/services/local/local_storage.h"
#include "game/match/loading/blockade_instantiator.h"

namespace Orvane {
class Animator;
}

namespace Orvane::Solitaire {

class LocalPersistentData;

class SequentialAnimationGenerator : public BlockadeInstantiator {
 public:
  static void Describe(Type<SequentialAnimationGenerator>& type);

  // Does nothing until the animation has loaded.
  void Animate();

 protected:
  Backend::IAsyncOperation<> PerformInstantiation() override;

 private:
  Handle<Backend::LocalStorage<LocalPersistentData>> data;
  std::string key;
  Handle<SceneObject> parent;
  std::vector<Backend::AssetReference> animations;
  Handle<Animator> currentAnim;
};

}  // namespace Orvane::Solitaire
