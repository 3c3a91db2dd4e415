// Makes the carousel's elements. Each is a drone that carries the content which one of the sources gave it.
#pragma once

#include <vector>

#include "backend/foundation/bridge/ov_behaviour.h"

namespace Orvane {
class Container;
}

namespace Orvane::Solitaire {

class Drone;

class WorldSelectionSource : public Backend::OVBehaviour {
 public:
  static void Describe(Type<WorldSelectionSource>& type);

  // New elements, on every call.
  virtual std::vector<Handle<Drone>> CreateDrones(SceneObject& droneContainer) = 0;

 protected:
  // A drone with an injected copy of `content` on it.
  Drone& CreateElement(const SceneObject& content, SceneObject& droneContainer);

 private:
  Handle<Container> container;
  Handle<Drone> droneTemplate;
};

class WorldSelectionManager final : public Component {
 public:
  static void Describe(Type<WorldSelectionManager>& type);

  // From left to right.
  std::vector<Handle<Drone>> CreateDrones(SceneObject& droneContainer);

 private:
  std::vector<Handle<WorldSelectionSource>> sources;
};

}  // namespace Orvane::Solitaire
