/*
 * Chooses one layout as the component is created and writes its positions, rotations and scales to
 * the targets; a later change of the screen's shape has no effect here.
 */
#include "game/match/classic/views/classic_match_layout_view.h"

#include "engine/core/types/type.h"
#include "engine/graphics/screen.h"
#include "engine/scene/world.h"

namespace Orvane::Solitaire::Klondike {

void ClassicMatchLayoutView::Element::Describe(Type<Element>& type) {
  type.Field("target", &Element::target)
      .Field("localPosition", &Element::localPosition)
      .Field("localRotation", &Element::localRotation)
      .Field("localScale", &Element::localScale);
}

void ClassicMatchLayoutView::Layout::Describe(Type<Layout>& type) {
  type.Field("aspectRatio", &Layout::aspectRatio).Field("elements", &Layout::elements);
}

ORVANE_TYPE(ClassicMatchLayoutView);
void ClassicMatchLayoutView::Describe(Type<ClassicMatchLayoutView>& type) {
  type.Base<Component>().Field("layouts", &ClassicMatchLayoutView::layouts);
}

void ClassicMatchLayoutView::HandleCreated() {
  // An empty list has no last layout, and end() - 1 below would be invalid.
  if (layouts.empty()) return;
  const Vec2 screen = GetWorld().Get<Screen>().Size();
  const auto fits = [&](const Layout& layout) { return layout.aspectRatio <= screen.x / screen.y; };
  // The search stops short of the last layout, so a miss yields that one. With ratios 1.7, 1.5 and
  // 1.3, a 1600 by 1000 screen gives 1.6 and takes the second.
  for (const Element& element : std::find_if(layouts.begin(), layouts.end() - 1, fits)->elements) {
    element.target->SetLocalPosition(element.localPosition);
    element.target->SetLocalEulerAngles(element.localRotation);
    element.target->SetLocalScale(element.localScale);
  }
}

}  // namespace Orvane::Solitaire::Klondike
