// Where one animator stands in one controller. For Animator alone, which keeps it alive while it steps: a handler may
// make the animator drop it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/state_behaviour.h"
#include "engine/scene/scene_object.h"

namespace Orvane {

class Animator::Playback {
 public:
  explicit Playback(Animator& animator);

  void Step(float seconds);
  // Leaves the current state without a word; the next step begins with the first.
  void Rewind() { state = nullptr; }
  // Ends it for good.
  void Close();

  const std::string& StateName() const { return info.name; }
  bool IsBusy() const;

 private:
  bool CanGoOn() const { return !closed && state && animator.Owner().ActiveInHierarchy(); }
  void Run();
  const AnimationTransition* FindTransition() const;
  bool Applies(const AnimationTransition& transition, bool isGlobal) const;
  bool TakeTransition();
  void Enter(const std::string& name);
  void MoveTo(float newTime);
  void Tell(void (StateBehaviour::*hook)(Animator&, const StateInfo&));

  Animator& animator;
  const std::shared_ptr<const AnimatorController> controller;
  std::map<const AnimationState*, std::vector<std::shared_ptr<StateBehaviour>>> behaviours;

  const AnimationState* state = nullptr;
  StateInfo info;
  std::vector<BoundTrack> tracks;
  float time = 0;
  std::size_t nextEvent = 0;
  bool ended = false;

  // What the running step has still to play.
  float remaining = 0;
  bool stepping = false;
  bool closed = false;
};

}  // namespace Orvane
