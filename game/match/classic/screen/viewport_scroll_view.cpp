#include "game/match/classic/screen/viewport_scroll_view.h"

#include "engine/graphics/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/slider.h"
#include "game/match/classic/views/card_pile_view.h"
#include "game/model/classic/classic_events.h"

namespace Orvane::Solitaire::Klondike {

void ViewportScrollView::Margins::Describe(Type<Margins>& type) {
  type.Field("top", &Margins::top).Field("bottom", &Margins::bottom);
}

ORVANE_TYPE(ViewportScrollView);
void ViewportScrollView::Describe(Type<ViewportScrollView>& type) {
  type.Base<OVBehaviour>()
      .Field("projectionCamera", &ViewportScrollView::projectionCamera)
      .Field("scrollbar", &ViewportScrollView::scrollbar)
      .Field("planeDepth", &ViewportScrollView::planeDepth)
      .Field("dragCoefficients", &ViewportScrollView::dragCoefficients)
      .Field("screenMargin", &ViewportScrollView::screenMargin);
}

void ViewportScrollView::HandleStarted() {
  piles = GetWorld().FindComponents<CardPileView>();
  cameraBasePosition = projectionCamera->Owner().Position();
  scrollbar->onValueChanged += {this, &ViewportScrollView::MoveCamera};
  eventService->AddListener<EndTurnEvent>(this, &ViewportScrollView::UpdateBounds);
  eventService->AddListener<ScrollViewportEvent>(this, &ViewportScrollView::OnScroll);
  UpdateBounds();
}

void ViewportScrollView::UpdateBounds() {
  const float screenTop = WorldHeightAt(1 - screenMargin.top / 100);
  const float screenBottom = WorldHeightAt(screenMargin.bottom / 100);
  float yMin = screenBottom;
  for (const auto& pile : piles) yMin = std::min(yMin, pile->GetBounds().min.y);
  overhang = screenBottom - yMin;

  const float offset = cameraBasePosition.y - projectionCamera->Owner().Position().y;
  scrollbar->Owner().SetActive(overhang > 0);
  scrollbar->SetSize((screenTop - screenBottom) / (screenTop - yMin));
  scrollbar->SetValueWithoutNotify(overhang > 0 ? offset / overhang : 0);
  MoveCamera(scrollbar->Value());
}

void ViewportScrollView::MoveCamera(float value) {
  projectionCamera->Owner().SetPosition(cameraBasePosition - Vec3(0, overhang * value, 0));
}

void ViewportScrollView::OnScroll(const ScrollViewportEvent& event) {
  const float delta = event.delta.y;
  accumulator += delta;
  const float value = scrollbar->Value() + glm::dot(dragCoefficients, Vec3(delta, accumulator, delta - lastDelta));
  lastDelta = delta;
  if (value <= 0 || value >= 1) accumulator = lastDelta = 0;
  if (overhang > 0) scrollbar->SetValue(value);
}

float ViewportScrollView::WorldHeightAt(float share) const {
  const Vec3 point = projectionCamera->ViewportToWorldPoint({0.5f, share, planeDepth});
  return point.y - projectionCamera->Owner().Position().y + cameraBasePosition.y;
}

}  // namespace Orvane::Solitaire::Klondike
