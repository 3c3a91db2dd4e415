// What a component implements to hear the pointer. An event starts at the topmost graphic under the pointer and climbs
// to the first object that has an enabled handler of its kind, so a drag reaches a list through the buttons in it.
#pragma once

#include "engine/core/math.h"

namespace Orvane {

// In screen pixels, from the bottom left.
struct PointerEvent {
  Vec2 position{0};
  Vec2 pressPosition{0};
  // Of the last step. At the end of a drag, of the last step that moved, unless the pointer has rested since.
  Vec2 delta{0};
  // Notches of the wheel; positive y is away from the player.
  Vec2 wheel{0};
};

class IPressHandler {
 public:
  virtual ~IPressHandler() = default;
  virtual void OnPointerDown(const PointerEvent&) {}
  // Also when another object takes the press over as a drag; no click follows then.
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  // In each frame in which the pointer moved.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& event) = 0;
};

// An object is selected from a press on it until the next press elsewhere.
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
};

}  // namespace Orvane
