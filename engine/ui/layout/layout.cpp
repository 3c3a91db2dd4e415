/*
 * Keeps a list of each world's enabled layouts and runs them in the layout phase. For x and then
 * for y, sizes are fitted from the deepest object upwards, so a parent measures children that are
 * already fitted. Then children are arranged from the top down, so each layout divides room that
 * its own parent has already settled.
 */
#include "engine/ui/layout/layout.h"

#include <algorithm>
#include <map>
#include <ranges>

#include "engine/core/types/type.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Orvane {
namespace {

struct RunningLayouts {
  explicit RunningLayouts(World& world) {
    world.On(Phase::Layout, [&world] { Layout::UpdateAll(world); });
  }

  std::vector<Layout*> layouts;
};

int DepthOf(const SceneObject& object) { return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0; }

}  // namespace

void Layout::Describe(Type<Layout>& type) {
  type.Base<Component>()
      .Field("padding", &Layout::padding)
      .Field("fitWidth", &Layout::fitWidth)
      .Field("fitHeight", &Layout::fitHeight);
}

void Layout::UpdateAll(World& world) {
  // The pass works from this copy, so a layout that is enabled during it waits for the next one.
  std::multimap<int, Layout*> byDepth;
  for (Layout* layout : world.Get<RunningLayouts>().layouts) byDepth.emplace(DepthOf(layout->Owner()), layout);
  for (const int axis : {0, 1}) {
    for (const auto& [depth, layout] : byDepth | std::views::reverse) layout->Fit(axis);
    for (const auto& [depth, layout] : byDepth) layout->Arrange(axis);
  }
}

RectTransform& Layout::OwnRect() const { return RectTransform::Of(Owner()); }

Rect Layout::Inside() const {
  const Rect own = OwnRect().LocalRect();
  // With y up, the bottom padding raises the minimum and the top padding lowers the maximum.
  return {own.min + Vec2(padding[0], padding[3]), own.max - Vec2(padding[2], padding[1])};
}

void Layout::HandleEnabled() { GetWorld().Get<RunningLayouts>().layouts.push_back(this); }
void Layout::HandleDisabled() { std::erase(GetWorld().Get<RunningLayouts>().layouts, this); }

void Layout::Fit(int axis) {
  if (!(axis == 0 ? fitWidth : fitHeight)) return;
  RectTransform& rect = OwnRect();
  Vec2 size = rect.Size();
  // Indices 0 and 2 are left and right, 1 and 3 are top and bottom.
  const float length = ContentLength(axis) + padding[axis] + padding[axis + 2];
  if (std::exchange(size[axis], length) != length) rect.SetSize(size);
}

ORVANE_TYPE(ContentFitter);

float ContentFitter::ContentLength(int axis) const {
  const auto graphic = Owner().GetComponent<Graphic>();
  if (!graphic) return 0;
  const auto text = graphic.As<Text>();
  return text && axis == 1 ? text->PreferredHeight(OwnRect().Size().x) : graphic->PreferredSize()[axis];
}

}  // namespace Orvane
