/*
 * Scrolls by moving the content's rectangle, and reads the offset back from where the content sits
 * instead of storing it. Drags, the wheel, the scrollbar and the glide each work out a new offset
 * and write it through SetOffset. While a drag lasts, the late update measures the content's
 * speed; afterwards the same update spends that speed in Glide, which also pulls the content back
 * from past an end.
 */
#include "engine/ui/controls/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/rect_transform.h"

namespace Orvane {
namespace {

// Past an end, the content follows this share of the pull.
constexpr float kStretch = 0.35f;
// The rates, per second, at which a glide past an end is braked and the content returns.
constexpr float kBrakeRate = 35;
constexpr float kReturnRate = 14;
// How quickly the measured speed of a drag follows the pointer's.
constexpr float kSpeedSmoothing = 25;
// In layout pixels, and those per second.
constexpr float kRestDistance = 0.5f;
constexpr float kRestSpeed = 20;

}  // namespace

ORVANE_TYPE(ScrollView);
void ScrollView::Describe(Type<ScrollView>& type) {
  type.Base<Component>()
      .Field("content", &ScrollView::content)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("scrollbar", &ScrollView::scrollbar)
      .Field("decelerationRate", &ScrollView::decelerationRate)
      .Field("wheelStep", &ScrollView::wheelStep)
      .Method("SetVerticalPosition", &ScrollView::SetVerticalPosition)
      .Method("SetHorizontalPosition", &ScrollView::SetHorizontalPosition);
}

float ScrollView::VerticalPosition() const { return horizontal ? 1 : 1 - Share(); }

void ScrollView::SetVerticalPosition(float position) {
  if (!horizontal) ScrollToShare(1 - position);
}

void ScrollView::SetHorizontalPosition(float position) {
  if (horizontal) ScrollToShare(position);
}

void ScrollView::OnPointerDown(const PointerEvent&) { velocity = 0; }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  dragging = true;
  velocity = 0;
  lastOffset = Offset();
  const float inside = std::clamp(lastOffset, 0.f, Range());
  // Undoes kStretch, so content caught past an end does not jump: an offset of -35 stands for a
  // pull of -35 / 0.35 = -100, which OnDrag turns back into -35. The pointer's place before this
  // move is used, because OnDrag follows at once with the same event.
  grip = inside + (lastOffset - inside) / kStretch - PointerPlace(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float wanted = grip + PointerPlace(event.position);
  SetOffset(glm::mix(std::clamp(wanted, 0.f, Range()), wanted, kStretch));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  dragging = false;
  if (event.delta == Vec2(0)) velocity = 0;
}

void ScrollView::OnScroll(const PointerEvent& event) {
  velocity = 0;
  SetOffset(std::clamp(Offset() + (event.wheel.x - event.wheel.y) * wheelStep, 0.f, Range()));
}

void ScrollView::HandleCreated() {
  // Asked for so that the system exists: this is not a Control, and the scene might hold none.
  GetWorld().Get<EventSystem>();
  if (scrollbar) scrollbar->onValueChanged += {this, &ScrollView::ScrollToShare};
}

void ScrollView::HandleLateUpdate() {
  const float seconds = GetWorld().GetClock().RealDeltaTime();
  if (!dragging) {
    Glide(seconds);
  } else if (seconds > 0) {
    velocity = Lerp(velocity, (Offset() - lastOffset) / seconds, kSpeedSmoothing * seconds);
    lastOffset = Offset();
  }
  ShowScrollbar();
}

void ScrollView::HandleDisabled() {
  // A component that is not running gets no events, so OnEndDrag would not arrive to clear this.
  dragging = false;
  velocity = 0;
}

// Zero when the leading edges meet, and growing as the content moves up or left: with the
// viewport's top at 300 and the content's at 420, it is 120.
float ScrollView::Offset() const {
  const Vec2 origin = content->Owner().LocalPosition();
  const Rect own = content->LocalRect();
  const Rect viewport = content->ParentRect();
  return horizontal ? viewport.min.x - (origin.x + own.min.x) : origin.y + own.max.y - viewport.max.y;
}

void ScrollView::SetOffset(float offset) {
  const float change = offset - Offset();
  content->SetAnchoredPosition(content->AnchoredPosition() + (horizontal ? Vec2(-change, 0) : Vec2(0, change)));
}

float ScrollView::Range() const {
  const Vec2 excess = content->Size() - content->ParentRect().Size();
  return std::max(horizontal ? excess.x : excess.y, 0.f);
}

float ScrollView::Share() const { return Range() > 0 ? InverseLerp(0, Range(), Offset()) : 0; }

void ScrollView::ScrollToShare(float share) {
  velocity = 0;
  SetOffset(Lerp(0.f, Range(), share));
}

// Measured in the viewport, which stays put while the content moves, and signed to grow along with
// the offset.
float ScrollView::PointerPlace(Vec2 screenPoint) const {
  const Vec2 point = RectTransform::Of(*content->Owner().Parent()).ScreenToLocal(screenPoint).value_or(Vec2(0));
  return horizontal ? -point.x : point.y;
}

void ScrollView::Glide(float seconds) {
  const float offset = Offset() + velocity * seconds;
  const float inside = std::clamp(offset, 0.f, Range());
  if (velocity == 0 && offset == inside) return;

  // Scaling by elapsed time keeps the slowing independent of the frame rate: at 0.1, half a second
  // leaves 0.1^0.5, about 0.32 of the speed.
  velocity *= offset == inside ? std::pow(decelerationRate, seconds) : std::exp(-kBrakeRate * seconds);
  if (std::abs(velocity) < kRestSpeed) velocity = 0;
  const float overshoot = (offset - inside) * std::exp(-kReturnRate * seconds);
  SetOffset(std::abs(overshoot) < kRestDistance ? inside : inside + overshoot);
}

void ScrollView::ShowScrollbar() {
  if (!scrollbar) return;
  const float range = Range();
  scrollbar->Owner().SetActive(range > 0);
  if (range == 0) return;
  // The share in view: content of 1000 with a range of 600 gives 0.4.
  scrollbar->SetSize(1 - range / content->Size()[horizontal ? 0 : 1]);
  // Notifying here would call ScrollToShare, which stops the glide.
  scrollbar->SetValueWithoutNotify(Share());
}

}  // namespace Orvane
