// A behaviour or a piece of data on a scene object, which owns it.
//
// Its life, in order: the fields are set; it is injected (inactive or not); HandleCreated, when its object is first
// active; HandleEnabled and HandleDisabled, on every change of effective activity; HandleStarted, once, before its
// first frame; the updates; HandleDestroyed, if it was ever created. An exception that leaves a hook is logged with
// the object's path, and the frame goes on.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine_runner.h"

namespace Orvane {

class SceneObject;
class World;

class Component : public Object {
 public:
  static void Describe(Type<Component>& type);

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // Not available in the constructor.
  SceneObject& Owner() const { return *owner; }
  World& GetWorld() const;
  // Game seconds since the last frame.
  float DeltaTime() const;

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool isEnabled);
  // Between HandleEnabled and HandleDisabled.
  bool IsRunning() const { return running; }
  bool HasStarted() const { return started; }

  // Removes the component alone, at the end of the frame.
  void Destroy();
  // The same at once; the memory stays until the frame ends, so the caller's own method can return safely.
  void DestroyImmediately();

  // Runs to the first wait at once. Does nothing on an inactive object; deactivation ends routines for good.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

 protected:
  virtual void HandleCreated() {}
  virtual void HandleEnabled() {}
  virtual void HandleStarted() {}
  virtual void HandleDisabled() {}
  virtual void HandleDestroyed() {}
  virtual void HandleApplicationPause(bool /*paused*/) {}
  virtual void HandleApplicationQuit() {}

 private:
  friend class SceneObject;
  friend class World;

  // Calls whichever hooks bring the component in line with its object's activity.
  void Refresh();
  void Disable();
  void Dispose();
  void Call(void (Component::*hook)());

  // The updates. What a class leaves as they are is not called again for that component: most components have no
  // update, and a frame would otherwise call each of them three times, and a frame after a rest once for each of its
  // fixed steps as well. They are private so that an override cannot call them and be taken for their absence.
  enum Update : std::uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
  virtual void HandleFixedUpdate() { leftAlone |= kFixedUpdate; }
  virtual void HandleUpdate() { leftAlone |= kUpdate; }
  virtual void HandleLateUpdate() { leftAlone |= kLateUpdate; }
  void CallUpdate(void (Component::*hook)(), Update update) {
    if (!(leftAlone & update)) Call(hook);
  }

  SceneObject* owner = nullptr;
  bool enabled = true;
  bool created = false;
  bool creating = false;
  bool running = false;
  bool started = false;
  bool listed = false;
  bool disposed = false;
  bool hasRoutines = false;
  std::uint8_t leftAlone = 0;
};

}  // namespace Orvane
