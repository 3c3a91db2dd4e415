/*
 * Turns a pointer's place on a track into a value, and a value into anchors for the handle and the
 * fill. Places are shares from 0 to 1, which Oriented flips for the directions that grow
 * backwards. SetValue stores the value within its limits, has the parts redrawn, and then
 * announces it if it changed; SetValueWithoutNotify stops short of announcing.
 */
#include "engine/ui/controls/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Orvane {

void TrackControl::Describe(Type<TrackControl>& type) {
  type.Base<Control>()
      .Field("handle", &TrackControl::handle)
      .Field("direction", &TrackControl::direction)
      .Field("onValueChanged", &TrackControl::onValueChanged);
}

float TrackControl::PlaceOf(Vec2 screenPoint) const {
  // The handle's parent serves as the track because anchors are shares of the parent, so this
  // place and Span agree.
  const RectTransform& track = RectTransform::Of(handle ? *handle->Owner().Parent() : Owner());
  const Rect area = track.LocalRect();
  const Vec2 point = track.ScreenToLocal(screenPoint).value_or(area.min);
  return Oriented(InverseLerp(area.min[Axis()], area.max[Axis()], point[Axis()]));
}

void TrackControl::Span(RectTransform& part, float from, float to) const {
  Vec2 min = part.AnchorMin();
  Vec2 max = part.AnchorMax();
  // Reversed directions swap the ends: with Left, 0 to 0.3 becomes 1 and 0.7, hence anchors from
  // 0.7 to 1.
  min[Axis()] = std::min(Oriented(from), Oriented(to));
  max[Axis()] = std::max(Oriented(from), Oriented(to));
  part.SetAnchors(min, max);
}

float TrackControl::Oriented(float place) const {
  return direction == TrackDirection::Left || direction == TrackDirection::Down ? 1 - place : place;
}

ORVANE_TYPE(Slider);
void Slider::Describe(Type<Slider>& type) {
  type.Base<TrackControl>()
      .Field("value", &Slider::value)
      .OnChange(&Slider::Show)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("fill", &Slider::fill)
      .Method("SetValue", &Slider::SetValue)
      .Method("SetNormalizedValue", &Slider::SetNormalizedValue);
}

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueWithoutNotify(newValue);
  // Compared after rounding and clamping, so a drag within one whole step announces nothing.
  if (value != before) onValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
  // fmin and fmax also turn the NaN of an empty "0 of 0" into the minimum.
  value = std::fmin(std::fmax(wholeNumbers ? std::round(newValue) : newValue, minValue), maxValue);
  Show();
}

void Slider::SetMaxValue(float max) {
  maxValue = max;
  // Applies the new limit: a value of 80 under a maximum of 50 becomes 50 and is announced. A
  // value that still fits is redrawn, since its share has changed.
  SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (IsUsable()) SetNormalizedValue(PlaceOf(event.position));
}

void Slider::Show() {
  const float share = NormalizedValue();
  if (handle) Span(*handle, share, share);
  if (!fill) return;
  Span(*fill, 0, share);
  fill->Owner().SetActive(share > 0);
}

ORVANE_TYPE(Scrollbar);
void Scrollbar::Describe(Type<Scrollbar>& type) {
  type.Base<TrackControl>()
      .Field("value", &Scrollbar::value)
      .OnChange(&Scrollbar::Show)
      .Field("size", &Scrollbar::size)
      .OnChange(&Scrollbar::Show)
      .Method("SetValue", &Scrollbar::SetValue);
}

void Scrollbar::SetValue(float newValue) {
  const float before = value;
  SetValueWithoutNotify(newValue);
  if (value != before) onValueChanged(value);
}

void Scrollbar::SetValueWithoutNotify(float newValue) {
  value = std::clamp(newValue, 0.f, 1.f);
  Show();
}

void Scrollbar::SetSize(float share) {
  size = std::clamp(share, 0.f, 1.f);
  Show();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  grip = PlaceOf(event.position) - value * (1 - size);
  // A press on the handle leaves it in place. Elsewhere its middle jumps to the pointer: with size
  // 0.2, a press at 0.7 takes a grip of 0.1 and gives (0.7 - 0.1) / 0.8 = 0.75, so the handle
  // spans 0.6 to 0.8.
  if (grip >= 0 && grip <= size) return;
  grip = size / 2;
  OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  // A handle as long as the track has nowhere to go, and 1 - size would be a division by zero.
  if (IsUsable() && size < 1) SetValue((PlaceOf(event.position) - grip) / (1 - size));
}

void Scrollbar::Show() {
  const float start = value * (1 - size);
  if (handle) Span(*handle, start, start + size);
}

}  // namespace Orvane
