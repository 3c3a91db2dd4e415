// Decoration that comes out differently each time.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Orvane {
class Animator;
class Container;
}  // namespace Orvane

namespace Orvane::Solitaire {

// Shows one of its animations.
class RandomAnimationGenerator : public Component {
 public:
  static void Describe(Type<RandomAnimationGenerator>& type);

  void Animate();

 protected:
  void HandleStarted() override;

 private:
  Handle<SceneObject> container;
  std::vector<Handle<Animator>> animations;
  Handle<Animator> currentAnim;
};

// Builds a stage that can turn: each of its three depths gets three different wedges, to the left, ahead and to the
// right.
class WedgeInstantiator : public Component {
 public:
  static void Describe(Type<WedgeInstantiator>& type);

 protected:
  void HandleStarted() override;

 private:
  using Templates = std::vector<Handle<SceneObject>>;

  void Fill(SceneObject& parent, const Templates& wedges);

  Handle<Container> container;
  Handle<SceneObject> foregroundContainer, midgroundContainer, backgroundContainer, effectsContainer;
  Templates foregrounds, midgrounds, backgrounds;
  // One of these is added, if there are any.
  Templates effects;
};

class SetIntegerOnStart : public Component {
 public:
  static void Describe(Type<SetIntegerOnStart>& type);

 protected:
  void HandleStarted() override;

 private:
  Handle<Animator> animator;
  std::string parameterName;
  int specific = 0;
  // Takes any value below numOfOptions instead.
  bool randomize = false;
  int numOfOptions = 0;
};

class RandomOrientation : public Component {
 public:
  struct Axis {
    static void Describe(Type<Axis>& type);

    bool enabled = false;
    // The least and the greatest angle, in the world.
    Vec2 bounds{0};
  };

  static void Describe(Type<RandomOrientation>& type);

 protected:
  void HandleCreated() override;

 private:
  Axis xAxis, yAxis, zAxis;
};

}  // namespace Orvane::Solitaire
