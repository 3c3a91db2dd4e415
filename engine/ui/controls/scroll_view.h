// Moves a larger rectangle, the content, within its parent, the viewport: by dragging, by the wheel or by a scrollbar.
// A flick glides on, and content pulled past an end springs back. Content smaller than the viewport rests at its top
// left. Clipping is the business of a Mask on the viewport.
#pragma once

#include "engine/scene/call_list.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

namespace Orvane {

class RectTransform;
class Scrollbar;

class ScrollView : public Component, public IPressHandler, public IDragHandler, public IScrollHandler {
 public:
  static void Describe(Type<ScrollView>& type);

  const Handle<RectTransform>& Content() const { return content; }

  // 1 shows the top and 0 the bottom.
  float VerticalPosition() const;
  void SetVerticalPosition(float position);
  // 0 shows the left end and 1 the right.
  void SetHorizontalPosition(float position);

  void OnPointerDown(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

 protected:
  void HandleCreated() override;
  void HandleLateUpdate() override;
  void HandleDisabled() override;

 private:
  // Along the axis that scrolls, in the viewport's units, from the top or the left.
  float Offset() const;
  void SetOffset(float offset);
  float Range() const;
  float Share() const;
  void ScrollToShare(float share);
  float PointerPlace(Vec2 screenPoint) const;
  void Glide(float seconds);
  void ShowScrollbar();

  Handle<RectTransform> content;
  bool horizontal = false;
  // Its value runs from the top or the left. Hidden while all of the content is in view.
  Handle<Scrollbar> scrollbar;
  // The share of a glide's speed that is left after a second.
  float decelerationRate = 0.1f;
  float wheelStep = 120;

  bool dragging = false;
  float grip = 0;
  float lastOffset = 0;
  float velocity = 0;
};

}  // namespace Orvane
