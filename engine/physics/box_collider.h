// A flat box in its object's xy plane, which turns and scales with it. While it runs, rays can hit it and it takes part
// in trigger contacts. Nothing ever pushes anything.
#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Orvane {

class BoxCollider : public Component {
 public:
  static void Describe(Type<BoxCollider>& type);

  // In the world, in order round the box.
  std::array<Vec3, 4> Corners() const;
  // The upright box round it, in the world.
  Rect Bounds() const;

  Vec2 size{1};
  Vec2 offset{0};
  bool isTrigger = false;

 protected:
  void HandleEnabled() override;
  void HandleDisabled() override;
};

// For a component beside a collider. A contact is between a trigger and a box that is not one, whatever their z, and
// both sides hear of it. One that ends because a box is disabled has no exit.
class ITriggerHandler {
 public:
  virtual ~ITriggerHandler() = default;
  virtual void OnTriggerEnter(BoxCollider& /*other*/) {}
  virtual void OnTriggerExit(BoxCollider& /*other*/) {}
};

}  // namespace Orvane
