// Turns a swipe over its object into the action of the direction that it follows most closely.
#pragma once

#include <vector>

#include "engine/scene/call_list.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

namespace Orvane::Solitaire {

class UIDragDispatcher : public Component, public IDragHandler {
 public:
  struct DragTarget {
    static void Describe(Type<DragTarget>& type);

    Vec2 direction{0};
    CallList<> action;
  };

  static void Describe(Type<UIDragDispatcher>& type);

  void OnBeginDrag(const PointerEvent& event) override { startLocation = event.position; }
  void OnEndDrag(const PointerEvent& event) override;

  // In screen pixels.
  float minimumDragDistance = 0;
  // The cosine of the widest angle that still counts.
  float minimumCorrelation = 0;
  std::vector<DragTarget> targets;

 private:
  Vec2 startLocation{0};
};

}  // namespace Orvane::Solitaire
