// Turns the pointer into events for the UI (pointer_event.h) and keeps the selection. A system of the world, made by
// the first control; it runs before any component's update. An exception that leaves a handler is logged.
#pragma once

#include "engine/core/callback.h"
#include "engine/ui/events/pointer_event.h"

namespace Orvane {

class Control;
class Input;
class SceneObject;
class World;

class EventSystem : public Object {
 public:
  explicit EventSystem(World& world);

  // The object of the topmost graphic that takes the pointer at that screen point, or null. A popup that comes on is
  // there from its first frame, before its pictures have loaded and it can be seen; until then a press on it reaches
  // nothing, neither it nor what lies beneath.
  SceneObject* ObjectAt(Vec2 point) const;
  bool IsPointerOverUi() const;

  // Null when nothing is selected, or when that object is no longer active.
  SceneObject* Selected() const;
  void Select(SceneObject* object);

  // Raised when the player works a control that is not silent: the place to play the click sound.
  Event<Control&> controlClicked;

 private:
  // What a press there works: none while the object there is still withheld from sight.
  SceneObject* Target(Vec2 point) const;
  void Update();
  void Press();
  void Move();
  void Release();
  bool HasTravelled() const;

  World& world;
  Input& input;
  PointerEvent event;
  double lastMoveTime = 0;
  bool dragging = false;
  Handle<SceneObject> pressed;
  Handle<SceneObject> dragged;
  Handle<SceneObject> selected;
};

}  // namespace Orvane
