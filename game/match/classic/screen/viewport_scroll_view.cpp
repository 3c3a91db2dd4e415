/*
 * Fits the board to the screen, spreads the fans into the room below them, and turns what still
 * hangs over into a scroll range for the camera. FitBoard has to run before UpdateBounds, because
 * the scale it sets decides how much room the fans have. UpdateBounds runs again after each turn,
 * and both run when the screen size changes. Scroll events go through the scrollbar, whose value
 * moves the camera.
 */
#include "game/match/classic/screen/viewport_scroll_view.h"

#include <algorithm>
#include <limits>

#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/slider.h"
#include "game/match/classic/views/card_pile_view.h"
#include "game/model/classic/classic_events.h"

namespace Orvane::Solitaire::Klondike {
namespace {

constexpr Vec2 kCardSize = CardPileView::kCardSize;
// Keeps a fan that just fits from reading as one that reaches past the screen.
constexpr float kFanSlack = 0.05f;

}  // namespace

void ViewportScrollView::Margins::Describe(Type<Margins>& type) {
  type.Field("top", &Margins::top).Field("bottom", &Margins::bottom).Field("side", &Margins::side);
}

ORVANE_TYPE(ViewportScrollView);
void ViewportScrollView::Describe(Type<ViewportScrollView>& type) {
  type.Base<OVBehaviour>()
      .Field("projectionCamera", &ViewportScrollView::projectionCamera)
      .Field("scrollbar", &ViewportScrollView::scrollbar)
      .Field("planeDepth", &ViewportScrollView::planeDepth)
      .Field("dragCoefficients", &ViewportScrollView::dragCoefficients)
      .Field("screenMargin", &ViewportScrollView::screenMargin)
      .Field("board", &ViewportScrollView::board)
      .Field("expectedCards", &ViewportScrollView::expectedCards)
      .Field("maxScale", &ViewportScrollView::maxScale);
}

void ViewportScrollView::HandleStarted() {
  // Looked up once, so a pile created later takes no part in the layout. The base position must
  // also be stored before the first fit, since WorldHeightAt measures from it.
  piles = GetWorld().FindComponents<CardPileView>();
  cameraBasePosition = projectionCamera->Owner().Position();
  scrollbar->onValueChanged += {this, &ViewportScrollView::MoveCamera};
  eventService->AddListener<EndTurnEvent>(this, &ViewportScrollView::UpdateBounds);
  eventService->AddListener<ScrollViewportEvent>(this, &ViewportScrollView::OnScroll);
  FitBoard();
  UpdateBounds();
}

// A window that changes its shape lays the table out again.
void ViewportScrollView::HandleUpdate() {
  if (GetWorld().Get<Screen>().Size() == fittedScreen) return;
  FitBoard();
  UpdateBounds();
}

void ViewportScrollView::FitBoard() {
  // Stored ahead of the early return; otherwise HandleUpdate would repeat the layout every frame
  // when there is no board to fit.
  fittedScreen = GetWorld().Get<Screen>().Size();
  if (!board || expectedCards <= 0 || piles.empty()) return;
  // In the board's own units, as its piles lie at a scale of 1, with the fans at their tightest.
  Rect content{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const auto& pile : piles) {
    const Vec2 at(pile->Owner().LocalPosition());
    const int count = pile->Fans() ? expectedCards : pile->Model().Count();
    // A fanning pile at y 0 with 13 expected cards and a tightest step of 0.3 reaches down 12 *
    // 0.3 + 2.5, to -6.1.
    const float bottom = at.y - kCardSize.y / 2 - pile->TightReach(count);
    content = content.Union({{at.x - kCardSize.x / 2, bottom}, at + kCardSize / 2.f});
  }

  const float top = WorldHeightAt(1 - screenMargin.top / 100);
  const float bottom = WorldHeightAt(screenMargin.bottom / 100);
  const float width = projectionCamera->ViewportToWorldPoint({1, 0.5f, planeDepth}).x -
                      projectionCamera->ViewportToWorldPoint({0, 0.5f, planeDepth}).x;
  // The side margin is taken off twice: 5 percent leaves 90 percent of the width.
  const Vec2 room(width * (1 - 2 * screenMargin.side / 100), top - bottom);
  const Vec2 fits = room / content.Size();
  // The tighter direction wins: fits of 0.8 and 0.9 under a maximum of 1 give 0.8.
  const float scale = std::min({maxScale, fits.x, fits.y});
  board->SetLocalScale(Vec3(scale, scale, 1));
  const Vec3 place = board->Position();
  // The content is measured in board units, so it is scaled before it is subtracted. This centres
  // the piles on the camera's base position and puts their upper edge on the top margin; the depth
  // stays.
  board->SetPosition({cameraBasePosition.x - content.Centre().x * scale, top - content.max.y * scale, place.z});
}

void ViewportScrollView::UpdateBounds() {
  const float screenTop = WorldHeightAt(1 - screenMargin.top / 100);
  const float screenBottom = WorldHeightAt(screenMargin.bottom / 100);
  // Each fan may reach down to the bottom margin from where it starts.
  for (const auto& pile : piles) {
    if (!pile->Fans()) continue;
    const float scale = pile->Owner().WorldScale().y;
    // The world distance is divided by the scale to get the pile's units. A pile at y 4 over a
    // bottom of -5 at scale 0.5 has 18 units, less 2.5 for half a card and the slack: 15.45.
    pile->SetFanRoom((pile->Owner().Position().y - screenBottom) / scale - kCardSize.y / 2 - kFanSlack);
  }
  // Starting at the screen's bottom keeps the overhang from going below 0. The bounds are read
  // after the loop above because SetFanRoom may have changed the spacing.
  float yMin = screenBottom;
  for (const auto& pile : piles) yMin = std::min(yMin, pile->GetBounds().min.y);
  overhang = screenBottom - yMin;

  const float offset = cameraBasePosition.y - projectionCamera->Owner().Position().y;
  scrollbar->Owner().SetActive(overhang > 0);
  // The handle shows the visible share: a screen height of 10 with an overhang of 5 gives 10 / 15.
  scrollbar->SetSize((screenTop - screenBottom) / (screenTop - yMin));
  // The camera's present offset is turned into a value for the new overhang, so the view does not
  // jump when a column grows. At 2 units down, an overhang that goes from 4 to 8 changes the value
  // from 0.5 to 0.25.
  scrollbar->SetValueWithoutNotify(overhang > 0 ? offset / overhang : 0);
  MoveCamera(scrollbar->Value());
}

void ViewportScrollView::MoveCamera(float value) {
  projectionCamera->Owner().SetPosition(cameraBasePosition - Vec3(0, overhang * value, 0));
}

void ViewportScrollView::OnScroll(const ScrollViewportEvent& event) {
  const float delta = event.delta.y;
  accumulator += delta;
  // A delta of 2 after a first one of 1 is weighted as (2, 3, 1): distance, sum, change.
  const float value = scrollbar->Value() + glm::dot(dragCoefficients, Vec3(delta, accumulator, delta - lastDelta));
  lastDelta = delta;
  // Clearing the sum at either end keeps a build-up from working against a scroll back.
  if (value <= 0 || value >= 1) accumulator = lastDelta = 0;
  if (overhang > 0) scrollbar->SetValue(value);
}

// Takes the camera's current scroll out of the result, so the margins stay put while it moves.
// With a base of 0 and the camera at -3, a point seen at -8 counts as -5.
float ViewportScrollView::WorldHeightAt(float share) const {
  const Vec3 point = projectionCamera->ViewportToWorldPoint({0.5f, share, planeDepth});
  return point.y - projectionCamera->Owner().Position().y + cameraBasePosition.y;
}

}  // namespace Orvane::Solitaire::Klondike
