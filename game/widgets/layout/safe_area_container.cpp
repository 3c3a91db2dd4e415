/*
 * Each late update expresses the screen's safe area as fractions of the parent's screen rectangle
 * and, if that differs from the last result, recomputes the anchors. They are worked out from the
 * authored anchors, one enabled axis at a time.
 */
#include "game/widgets/layout/safe_area_container.h"

#include "engine/core/types/type.h"
#include "engine/graphics/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace Orvane::Solitaire {

void SafeAreaContainer::AxisFlags::Describe(Type<AxisFlags>& type) {
  type.Field("x", &AxisFlags::x).Field("y", &AxisFlags::y);
}

ORVANE_TYPE(SafeAreaContainer);
void SafeAreaContainer::Describe(Type<SafeAreaContainer>& type) {
  type.Base<Component>()
      .Field("enableAxis", &SafeAreaContainer::enableAxis)
      .Field("applySymmetry", &SafeAreaContainer::applySymmetry);
}

Rect SafeAreaContainer::GetSafeArea() const {
  const Screen& screen = GetWorld().Get<Screen>();
  const SceneObject* parent = Owner().Parent();
  const auto above = parent ? parent->GetComponentInParent<RectTransform>() : Handle<RectTransform>();
  const Rect within = above ? above->ScreenRect() : screen.Bounds();
  // An empty parent would mean dividing by zero, so the area counts as the whole parent.
  if (within.Empty()) return {Vec2(0), Vec2(1)};
  // A parent from 100 to 900 in a safe area from 0 to 1000 gives -0.125 to 1.125.
  return {(screen.SafeArea().min - within.min) / within.Size(), (screen.SafeArea().max - within.min) / within.Size()};
}

void SafeAreaContainer::AnchorTo(const Rect& safeArea) {
  RectTransform& rectTransform = RectTransform::Of(Owner());
  // Saved once, because starting from anchors already adjusted would apply the inset again on each
  // change.
  if (!authored) authored = Rect{rectTransform.AnchorMin(), rectTransform.AnchorMax()};
  Rect anchors = *authored;
  for (const int axis : {0, 1}) {
    if (!enableAxis[axis]) continue;
    // How far the area reaches past the parent on its narrower side; less than 0 for an inset.
    const float reach = std::min(-safeArea.min[axis], safeArea.max[axis] - 1);
    // For an area from 0.1 to 0.95 reach is -0.1, so symmetry gives 0.1 to 0.9.
    const float low = applySymmetry[axis] ? -reach : safeArea.min[axis];
    const float high = applySymmetry[axis] ? 1 + reach : safeArea.max[axis];
    // In an area from 0.1 to 0.9, an authored 0.25 becomes 0.1 + 0.25 * 0.8 = 0.3.
    anchors.min[axis] = low + authored->min[axis] * (high - low);
    anchors.max[axis] = low + authored->max[axis] * (high - low);
  }
  if (anchors.min != rectTransform.AnchorMin() || anchors.max != rectTransform.AnchorMax()) {
    rectTransform.SetAnchors(anchors.min, anchors.max);
  }
}

// Cheap enough for every frame, and it leaves the rectangle alone while nothing changes.
void SafeAreaContainer::HandleLateUpdate() {
  const Rect safeArea = GetSafeArea();
  // Starts out empty, so the first update differs and sets the anchors.
  if (std::exchange(adjustedTo, safeArea) != safeArea) AnchorTo(safeArea);
}

}  // namespace Orvane::Solitaire
