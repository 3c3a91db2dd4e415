/*
 * Reads the pointer in the Input phase and turns it into calls on handler components. A press
 * fixes which objects get the press, the drag and the selection, each being the nearest at or
 * above the hit that handles it. Moves and the release then go to those objects, wherever the
 * pointer is by then, while the wheel goes to whatever lies under it.
 */
#include "engine/ui/events/event_system.h"

#include "engine/core/log.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/stage.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"

namespace Orvane {
namespace {

// Layout pixels that a pointer may wander and still be tapping.
constexpr float kDragThreshold = 16;
// A pointer that has stood still for this many seconds is let go without a flick.
constexpr double kRestSeconds = 0.1;

template <class Handler>
std::vector<Handle<Handler>> HandlersOn(const SceneObject& object) {
  // Handles rather than pointers, since one handler may destroy the next before its turn.
  std::vector<Handle<Handler>> handlers;
  for (const auto& component : object.Components()) {
    auto* handler = dynamic_cast<Handler*>(component.get());
    if (handler && component->IsRunning()) handlers.emplace_back(handler);
  }
  return handlers;
}

template <class Handler>
SceneObject* FirstHandling(SceneObject* object) {
  while (object && HandlersOn<Handler>(*object).empty()) object = object->Parent();
  return object;
}

template <class Handler, class... Args>
void Send(const Handle<SceneObject>& object, void (Handler::*method)(const Args&...), const Args&... args) {
  if (!object) return;
  // Taken first, as the object may be gone by the time a failure is logged.
  const std::string path = object->Path();
  for (const Handle<Handler>& handler : HandlersOn<Handler>(*object)) {
    if (handler) Log::Guard(path, [&] { ((*handler).*method)(args...); });
  }
}

}  // namespace

EventSystem::EventSystem(World& world) : world(world), input(world.Get<Input>()) {
  world.On(Phase::Input, {this, &EventSystem::Update});
}

SceneObject* EventSystem::ObjectAt(Vec2 point) const {
  const auto graphics = Graphic::Under(world, point);
  return graphics.empty() ? nullptr : &graphics.front()->Owner();
}

bool EventSystem::IsPointerOverUi() const { return pressed || dragged || ObjectAt(input.PointerPosition()) != nullptr; }

SceneObject* EventSystem::Selected() const {
  return selected && selected->ActiveInHierarchy() ? selected.Get() : nullptr;
}

void EventSystem::Select(SceneObject* object) {
  if (selected == object) return;
  Send(std::exchange(selected, object), &ISelectHandler::OnDeselect);
  // OnDeselect may itself have selected something else, and that call has then already sent its
  // own OnSelect.
  if (selected == object) Send(selected, &ISelectHandler::OnSelect);
}

SceneObject* EventSystem::Target(Vec2 point) const {
  SceneObject* hit = ObjectAt(point);
  return hit && world.Get<Stage>().IsWithheldInHierarchy(*hit) ? nullptr : hit;
}

void EventSystem::Update() {
  event.position = input.PointerPosition();
  event.wheel = input.Wheel();
  // In this order, a press and a release within one frame still make a whole tap.
  if (input.PointerWentDown()) Press();
  if (input.PointerDelta() != Vec2(0) && input.PointerPhase() != TouchPhase::None) Move();
  if (input.PointerWentUp()) Release();
  if (event.wheel != Vec2(0)) {
    Send(FirstHandling<IScrollHandler>(Target(event.position)), &IScrollHandler::OnScroll, event);
  }
}

void EventSystem::Press() {
  event.pressPosition = event.position;
  event.delta = Vec2(0);
  SceneObject* hit = Target(event.position);
  pressed = FirstHandling<IPressHandler>(hit);
  dragged = FirstHandling<IDragHandler>(hit);
  Select(FirstHandling<ISelectHandler>(hit));
  Send(pressed, &IPressHandler::OnPointerDown, event);
}

void EventSystem::Move() {
  event.delta = input.PointerDelta();
  lastMoveTime = world.GetClock().RealTime();
  if (dragged && !dragging && HasTravelled()) {
    dragging = true;
    // A drag that belongs to another object, such as a scroll view around a button, takes over:
    // the button is let go and gets no click. When one object handles both, its OnPointerUp waits
    // for the release.
    if (pressed != dragged) Send(std::exchange(pressed, nullptr), &IPressHandler::OnPointerUp, event);
    Send(dragged, &IDragHandler::OnBeginDrag, event);
  }
  if (dragging) Send(dragged, &IDragHandler::OnDrag, event);
}

void EventSystem::Release() {
  // The delta is still that of the last move; zero tells OnEndDrag that the pointer rested, and
  // ScrollView then drops its speed.
  if (world.GetClock().RealTime() - lastMoveTime > kRestSeconds) event.delta = Vec2(0);
  const Handle<SceneObject> released = std::exchange(pressed, nullptr);
  const Handle<SceneObject> dropped = std::exchange(dragged, nullptr);
  const bool wasDragging = std::exchange(dragging, false);

  // A control shrinks under the finger, so a tap near its edge may end beside it. What counts is that nothing has come
  // between the two.
  const auto graphics = Graphic::Under(world, event.position);
  const auto isPart = [&](const Handle<Graphic>& graphic) { return graphic->Owner().IsAtOrBelow(*released); };
  // If a part of the pressed object lies under the pointer, the topmost graphic must be one too,
  // so something that came in front stops the click. If none does, the tap counts as long as the
  // pointer has not wandered far.
  const bool clicked =
      released && !wasDragging && (std::ranges::any_of(graphics, isPart) ? isPart(graphics.front()) : !HasTravelled());

  Send(released, &IPressHandler::OnPointerUp, event);
  if (clicked) Send(released, &IPressHandler::OnPointerClick, event);
  if (wasDragging) Send(dropped, &IDragHandler::OnEndDrag, event);
}

bool EventSystem::HasTravelled() const {
  // At a scale of 2, the 16 layout pixels allow 32 on the screen.
  return glm::distance(event.position, event.pressPosition) > kDragThreshold * world.Get<Screen>().Scale();
}

}  // namespace Orvane
