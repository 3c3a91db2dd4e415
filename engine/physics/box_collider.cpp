/*
 * Turns a size and an offset into four world corners, and enters the collider with Physics for as
 * long as it runs. The corners are not cached, so a moved object is seen at its new place by the
 * next query.
 */
#include "engine/physics/box_collider.h"

#include "engine/core/types/type.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace Orvane {

ORVANE_TYPE(BoxCollider);
void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Base<Component>()
      .Field("size", &BoxCollider::size)
      .Field("offset", &BoxCollider::offset)
      .Field("isTrigger", &BoxCollider::isTrigger);
}

// Physics builds its edges from corners 0 to 1 and 0 to 3, so the order must stay.
std::array<Vec3, 4> BoxCollider::Corners() const {
  const Rect box = Rect::Around(offset, size);
  const auto corner = [this](float x, float y) { return Owner().TransformPoint({x, y, 0}); };
  return {corner(box.min.x, box.min.y), corner(box.max.x, box.min.y), corner(box.max.x, box.max.y),
          corner(box.min.x, box.max.y)};
}

Rect BoxCollider::Bounds() const {
  const auto corners = Corners();
  Rect bounds{corners[0], corners[0]};
  for (const Vec2 corner : corners) bounds = bounds.Union({corner, corner});
  return bounds;
}

void BoxCollider::HandleEnabled() { GetWorld().Get<Physics>().Add(*this); }
void BoxCollider::HandleDisabled() { GetWorld().Get<Physics>().Remove(*this); }

}  // namespace Orvane
