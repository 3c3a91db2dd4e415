// Controls whose value is a place along a track. Both move their parts by setting anchors within the part's parent.
#pragma once

#include "engine/core/types/enum.h"
#include "engine/scene/call_list.h"
#include "engine/ui/controls/control.h"

namespace Orvane {

class RectTransform;

// The way in which the value grows.
enum class TrackDirection { Right, Left, Up, Down };
ORVANE_ENUM(TrackDirection, Right, Left, Up, Down)

class TrackControl : public Control, public IDragHandler {
 public:
  static void Describe(Type<TrackControl>& type);

  // Raised on every change, also one made by code.
  CallList<float> onValueChanged;

 protected:
  // Places along the track run from 0 to 1.
  float PlaceOf(Vec2 screenPoint) const;
  void Span(RectTransform& part, float from, float to) const;

  Handle<RectTransform> handle;

 private:
  int Axis() const { return direction == TrackDirection::Up || direction == TrackDirection::Down; }
  float Oriented(float place) const;

  TrackDirection direction = TrackDirection::Right;
};

// A number within a range. One that is not interactable is a progress bar.
class Slider : public TrackControl {
 public:
  static void Describe(Type<Slider>& type);

  float Value() const { return value; }
  // Clamped to the range.
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);
  float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
  void SetNormalizedValue(float share) { SetValue(Lerp(minValue, maxValue, share)); }

  float MaxValue() const { return maxValue; }
  void SetMaxValue(float max);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void Show() override;

 private:
  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  // Hidden at the minimum.
  Handle<RectTransform> fill;
};

// A handle whose length tells how much of something is in view, and whose place tells which part. Both are 0 to 1.
class Scrollbar : public TrackControl {
 public:
  static void Describe(Type<Scrollbar>& type);

  float Value() const { return value; }
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);
  float Size() const { return size; }
  void SetSize(float share);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void Show() override;

 private:
  float value = 0;
  float size = 0.2f;
  // How far along the track the pointer holds the handle from its start.
  float grip = 0;
};

}  // namespace Orvane
