// Effects that follow where some object is. Each is given that object, or finds it by name when it starts, and rests
// once it is gone.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Orvane {
class Renderer;
}  // namespace Orvane

namespace Orvane::Solitaire {

// Blends something as the watched object's local position goes from one point to another.
class AbstractLerpProperty : public Component {
 public:
  static void Describe(Type<AbstractLerpProperty>& type);

  // Where the value's projection falls on the line: 0 at the start, 1 at the end, and beyond.
  static float InverseLerp(Vec3 start, Vec3 end, Vec3 value);

 protected:
  void HandleStarted() override;
  void HandleUpdate() override;

 private:
  virtual void UpdateLerp(float share) = 0;

  Handle<SceneObject> watchedObject;
  std::string watchedObjectToFind;
  Vec3 startPoint{0};
  Vec3 endPoint{0};
};

// A light is whatever draws the glow or the lit scenery.
class LerpLightColor : public AbstractLerpProperty {
 public:
  static void Describe(Type<LerpLightColor>& type);

 private:
  void UpdateLerp(float share) override;

  Color startColor;
  Color endColor;
  Handle<Renderer> lightToChange;
};

class LerpRotation : public AbstractLerpProperty {
 public:
  static void Describe(Type<LerpRotation>& type);

 private:
  void UpdateLerp(float share) override;

  // Euler angles.
  Vec3 startRotation{0};
  Vec3 endRotation{0};
};

// Moves layers against the master's offset from a point, each at its own rate.
class ParallaxPositioner : public Component {
 public:
  struct ParallaxObject {
    static void Describe(Type<ParallaxObject>& type);

    Handle<SceneObject> transform;
    Vec3 velocity{0};
  };

  static void Describe(Type<ParallaxPositioner>& type);

 protected:
  void HandleStarted() override;
  void HandleLateUpdate() override;

 private:
  Handle<SceneObject> masterObject;
  std::string masterObjectToFind;
  Vec3 referencePoint{0};
  std::vector<ParallaxObject> parallaxObjects;
};

// Shows one of two objects, by the side of a plane that the watched one is on. The plane itself counts as below.
class ActivateObjectsWhenCrossingPlane : public Component {
 public:
  static void Describe(Type<ActivateObjectsWhenCrossingPlane>& type);

  bool TargetIsAbovePoint() const;
  void SetObjectsActive(bool above);

 protected:
  void HandleStarted() override;
  void HandleUpdate() override;

 private:
  Vec3 point{0};
  Vec3 normal{0, 1, 0};
  Handle<SceneObject> abovePointObject;
  Handle<SceneObject> belowPointObject;
  Handle<SceneObject> objectToWatch;
  std::string findObjectToWatch;
  bool isAbovePoint = false;
};

}  // namespace Orvane::Solitaire
