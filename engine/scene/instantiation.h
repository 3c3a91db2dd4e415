// The steps of making a copy, for instantiate.h and for the world's scenes. Not for game code.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/types/value_type.h"
#include "engine/scene/scene_object.h"

namespace Orvane {

class Instantiation {
 public:
  // Builds the copy, outside any scene and with no hook run.
  explicit Instantiation(const SceneObject& source);

  // What stands in the copy for a part of the source; anything else stands for itself.
  Object* CopyOf(const Object* original) const;

  SceneObject& PlaceUnder(SceneObject& parent);
  void PlaceAsRoot(std::unique_ptr<SceneObject>& slot);

  void Inject(Container& container);
  // Like Inject(), but the root's Context fills the given container instead of a child of it.
  void InjectAsProject(Container& container);
  // Creates and enables the active components.
  void Wake();

 private:
  std::unique_ptr<SceneObject> CopyShape(const SceneObject& source);
  void InjectTree(SceneObject& object, Container& container);
  void InjectContents(SceneObject& object, Container& container, bool skipInstallers);

  std::unordered_map<const Object*, Object*> copies;
  std::vector<std::pair<Instance, Instance>> componentPairs;
  std::vector<Handle<SceneObject>> objects;
  std::unique_ptr<SceneObject> unplaced;
  SceneObject& root;
};

}  // namespace Orvane
