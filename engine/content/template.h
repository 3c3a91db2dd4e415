// A template as an asset, for whoever loads one by id or by reference. The objects belong to the world.
#pragma once

#include "engine/core/asset.h"
#include "engine/scene/scene_object.h"

namespace Orvane {

class Template : public Asset {
 public:
  explicit Template(SceneObject& root) : root(&root) {}

  // Dormant; pass it to Instantiate().
  SceneObject& Root() const { return *root; }
  // False once the world is gone.
  bool Exists() const { return static_cast<bool>(root); }

 private:
  Handle<SceneObject> root;
};

}  // namespace Orvane
