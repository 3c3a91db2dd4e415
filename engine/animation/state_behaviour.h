// Code that a designer attaches to a state of an animator. Each animator has its own copy per state, injected if the
// animator was, and owns it.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace Orvane {

class Animator;

struct StateInfo {
  std::string name;
  // Seconds.
  float length = 0;
};

class StateBehaviour : public Object {
 public:
  static void Describe(Type<StateBehaviour>& type);

  virtual void OnStateEnter(Animator&, const StateInfo&) {}
  // Not called when the animator is switched off or destroyed in the state.
  virtual void OnStateExit(Animator&, const StateInfo&) {}
  // When the animator is destroyed or changes its controller.
  virtual void HandleDestroyed() {}
};

}  // namespace Orvane
