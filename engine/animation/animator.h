// Plays an AnimatorController on its object and those below it, once a frame, after the updates and routines.
//
// Parameters can be set at any time, also on an inactive object; a trigger stays set until a transition uses it, and
// an unknown name only warns. Several transitions can be taken in one frame. A clip writes only the members that it has
// tracks for and leaves them as they are when it ends. Each event fires once per pass, in order, however long the
// frame; those that a transition cuts off never do. Event handlers may re-parent, deactivate or re-trigger anything.
// Deactivating the object sends the animator back to its first state, with its bools and ints kept; disabling the
// component alone pauses it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/asset.h"
#include "engine/scene/component.h"

namespace Orvane {

class AnimatorController;
class Container;

class Animator : public Component, public IContentCheck {
 public:
  static void Describe(Type<Animator>& type);

  Animator();
  ~Animator() override;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  bool HasParameter(const std::string& name) const;

  // Enters the state, from its beginning, at the animator's next step.
  void Play(const std::string& state);
  // Moves on by that much game time now. From inside a behaviour or an event, it is added to the running step.
  void Advance(float seconds);

  const std::shared_ptr<AnimatorController>& Controller() const { return controller; }
  // Starts again in the new controller's first state, with its parameters' defaults.
  void SetController(std::shared_ptr<AnimatorController> newController);

  // Empty before the first step.
  std::string StateName() const;
  // True while it plays a clip that will end, or has a transition to take.
  bool IsBusy() const;

  void CheckContent() const override;

  float speed = 1;
  // Ignores the time scale.
  bool realTime = false;
  // Its loops are decoration, and follow the Ambience's pace.
  bool ambient = false;

 protected:
  void HandleCreated() override;
  void HandleStarted() override;
  void HandleDisabled() override;
  void HandleDestroyed() override;

 private:
  class Playback;
  friend class AnimationSystem;

  void ClosePlayback();
  void SetParameter(const std::string& name, int value);
  void SetBoolOn(const std::string& name) { SetBool(name, true); }
  void SetBoolOff(const std::string& name) { SetBool(name, false); }

  std::shared_ptr<AnimatorController> controller;
  Handle<Container> container;
  // Only those that have been set.
  std::map<std::string, int> parameters;
  std::string requestedState;
  std::shared_ptr<Playback> playback;
  std::int64_t steppedFrame = -1;
};

// Steps the world's animators, in the order in which they were created.
class AnimationSystem : public Object {
 public:
  explicit AnimationSystem(World& world);

  void Add(Animator& animator) { animators.emplace_back(&animator); }
  // Whether any running animator is busy; scripted play waits for this to settle.
  bool IsBusy() const;

 private:
  void Step();

  World& world;
  std::vector<Handle<Animator>> animators;
};

}  // namespace Orvane
