/*
 * Remembers where a drag began and, when it ends, compares the whole swipe with each target's
 * direction. At most one action runs; the path taken in between does not count.
 */
#include "game/widgets/controls/ui_drag_dispatcher.h"

namespace Orvane::Solitaire {

void UIDragDispatcher::DragTarget::Describe(Type<DragTarget>& type) {
  type.Field("direction", &DragTarget::direction).Field("action", &DragTarget::action);
}

ORVANE_TYPE(UIDragDispatcher);
void UIDragDispatcher::Describe(Type<UIDragDispatcher>& type) {
  type.Base<Component>()
      .Field("minimumDragDistance", &UIDragDispatcher::minimumDragDistance)
      .Field("minimumCorrelation", &UIDragDispatcher::minimumCorrelation)
      .Field("targets", &UIDragDispatcher::targets);
}

void UIDragDispatcher::OnEndDrag(const PointerEvent& event) {
  const Vec2 swipe = event.position - startLocation;
  if (glm::length(swipe) < minimumDragDistance) return;

  const DragTarget* choice = nullptr;
  float best = 0;
  for (const DragTarget& target : targets) {
    const float lengths = glm::length(target.direction) * glm::length(swipe);
    // The cosine of the angle between the two: direction (1, 0) and swipe (30, 40) give 30 / 50 =
    // 0.6. A zero direction gives 0 instead of dividing by zero.
    const float correlation = lengths > 0 ? glm::dot(target.direction, swipe) / lengths : 0;
    // On a tie the earlier target wins, and as best starts at 0, a direction at a right angle or
    // more is not chosen even with a minimum of 0.
    if (correlation < minimumCorrelation || correlation <= best) continue;
    choice = &target;
    best = correlation;
  }
  if (choice) choice->action();
}

}  // namespace Orvane::Solitaire
