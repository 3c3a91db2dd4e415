/*
 * Queues what the host reports and turns it into the state of one frame. BeginFrame swaps out the
 * wheel and the keystrokes, then lets TakePointerReports consume moves up to the first press or
 * release that counts.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace Orvane {

Input::Input(World& world) { world.On(Phase::Input, {this, &Input::BeginFrame}); }

void Input::MovePointer(Vec2 to, int fingerId) { reports.push_back({TouchPhase::Moved, to, fingerId}); }
void Input::PressPointer(Vec2 at, int fingerId) { reports.push_back({TouchPhase::Began, at, fingerId}); }
void Input::ReleasePointer(Vec2 at, int fingerId) { reports.push_back({TouchPhase::Ended, at, fingerId}); }

void Input::BeginFrame() {
  wheel = std::exchange(pendingWheel, Vec2(0));
  keystrokes = std::exchange(pendingKeystrokes, {});

  const Vec2 before = position;
  phase = PointerHeld() ? TouchPhase::Stationary : TouchPhase::None;
  TakePointerReports();
  delta = PointerWentDown() ? Vec2(0) : position - before;
  if (phase == TouchPhase::Stationary && position != before) phase = TouchPhase::Moved;
}

void Input::TakePointerReports() {
  const bool held = PointerHeld();
  while (!reports.empty()) {
    const Report report = reports.front();
    reports.pop_front();
    // Reports of other fingers are dropped here, not kept for later.
    if (held && report.finger != finger) continue;
    position = report.position;
    if (report.phase == (held ? TouchPhase::Ended : TouchPhase::Began)) {
      phase = report.phase;
      finger = report.finger;
      // The rest waits: a press and release queued together give Began now and Ended in the next
      // frame.
      return;
    }
  }
}

}  // namespace Orvane
