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
  return {screen.SafeArea().min / screen.Size(), screen.SafeArea().max / screen.Size()};
}

void SafeAreaContainer::AnchorTo(const Rect& safeArea) {
  RectTransform& rectTransform = RectTransform::Of(Owner());
  Rect anchors{rectTransform.AnchorMin(), rectTransform.AnchorMax()};
  for (const int axis : {0, 1}) {
    if (!enableAxis[axis]) continue;
    const float inset = std::max(safeArea.min[axis], 1 - safeArea.max[axis]);
    anchors.min[axis] = applySymmetry[axis] ? inset : safeArea.min[axis];
    anchors.max[axis] = applySymmetry[axis] ? 1 - inset : safeArea.max[axis];
  }
  rectTransform.SetAnchors(anchors.min, anchors.max);
}

}  // namespace Orvane::Solitaire
