#include "engine/animation/playback.h"

#include <algorithm>

#include "engine/core/container.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Orvane {
namespace {

// More than this many in one step can only be states that lead to each other without taking any time.
constexpr int kMostTransitions = 64;
// Sums of frame lengths fall a hair short of the round times of keys and events.
constexpr float kTolerance = 1e-5f;

}  // namespace

Animator::Playback::Playback(Animator& animator) : animator(animator), controller(animator.controller) {
  for (const auto& [name, each] : controller->states) {
    for (const auto& original : each.behaviours) {
      const Instance source = InstanceOf(*original);
      const auto copy = source.type->Create<StateBehaviour>();
      CopyMembers(InstanceOf(*copy), source);
      if (animator.container) animator.container->Inject(*copy);
      behaviours[&each].push_back(copy);
    }
  }
}

void Animator::Playback::Close() {
  closed = true;
  for (const auto& [each, attached] : behaviours) {
    for (const auto& behaviour : attached) Log::Guard(animator.Owner().Path(), [&] { behaviour->HandleDestroyed(); });
  }
}

void Animator::Playback::Step(float seconds) {
  remaining += seconds;
  if (std::exchange(stepping, true)) return;
  try {
    if (!state && !controller->states.empty()) Enter(controller->states.begin()->first);
    Run();
  } catch (const std::exception& error) {
    Log::Error("{} (Animator): {}", animator.Owner().Path(), error.what());
  }
  remaining = 0;
  stepping = false;
}

// Goes from one happening to the next, because any of them can change what comes after it.
void Animator::Playback::Run() {
  for (int transitions = 0; CanGoOn();) {
    if (TakeTransition()) {
      if (++transitions > kMostTransitions) throw std::logic_error("The states never come to rest at " + info.name);
    } else if (nextEvent < state->events.size() && state->events[nextEvent].time <= time + remaining + kTolerance) {
      const AnimationEvent& event = state->events[nextEvent++];
      MoveTo(event.time);
      event.Fire(animator.Owner());
    } else if (!ended) {
      ended = time + remaining + kTolerance >= info.length;
      MoveTo(ended ? info.length : time + remaining);
      if (!ended) return;
    } else if (state->loop && info.length > kTolerance) {
      time = 0;
      nextEvent = 0;
      ended = false;
    } else {
      return;
    }
  }
}

bool Animator::Playback::Applies(const AnimationTransition& transition, bool isGlobal) const {
  if ((transition.atEnd || transition.when.empty()) && !ended) return false;
  bool triggered = false;
  for (const AnimationCondition& condition : transition.when) {
    if (!condition.Holds(animator.GetInteger(condition.parameter))) return false;
    triggered = triggered || controller->IsTrigger(condition.parameter);
  }
  return triggered || !(transition.to.empty() || (isGlobal && transition.to == info.name));
}

const AnimationTransition* Animator::Playback::FindTransition() const {
  for (const AnimationTransition& transition : controller->GlobalTransitions()) {
    if (Applies(transition, true)) return &transition;
  }
  for (const AnimationTransition& transition : state->transitions) {
    if (Applies(transition, false)) return &transition;
  }
  return nullptr;
}

bool Animator::Playback::TakeTransition() {
  std::string target;
  if (!animator.requestedState.empty()) {
    target = std::exchange(animator.requestedState, {});
  } else if (const AnimationTransition* transition = FindTransition()) {
    for (const AnimationCondition& condition : transition->when) {
      if (controller->IsTrigger(condition.parameter)) animator.parameters.erase(condition.parameter);
    }
    if (transition->to.empty()) return true;
    target = transition->to;
  } else if (ended && !state->next.empty()) {
    target = state->next;
  } else {
    return false;
  }
  Tell(&StateBehaviour::OnStateExit);
  if (CanGoOn()) Enter(target);
  return true;
}

// The first instant of a clip always plays, even when the state is left again within the same step.
void Animator::Playback::Enter(const std::string& name) {
  state = &controller->states.at(name);
  info = {name, state->Length()};
  time = 0;
  nextEvent = 0;
  ended = false;
  tracks.clear();
  for (const AnimationTrack& track : state->tracks) {
    if (const auto bound = BoundTrack::Bind(track, animator.Owner())) tracks.push_back(*bound);
  }

  MoveTo(0);
  if (CanGoOn()) Tell(&StateBehaviour::OnStateEnter);
  while (CanGoOn() && nextEvent < state->events.size() && state->events[nextEvent].time <= 0) {
    state->events[nextEvent++].Fire(animator.Owner());
  }
}

void Animator::Playback::MoveTo(float newTime) {
  remaining = std::max(0.f, remaining - (newTime - time));
  time = newTime;
  for (const BoundTrack& track : tracks) track.Sample(time);
}

void Animator::Playback::Tell(void (StateBehaviour::*hook)(Animator&, const StateInfo&)) {
  const auto attached = behaviours.find(state);
  if (attached == behaviours.end()) return;
  for (const auto& behaviour : attached->second) {
    Log::Guard(animator.Owner().Path(), [&] { ((*behaviour).*hook)(animator, info); });
  }
}

bool Animator::Playback::IsBusy() const {
  return !state || (!ended && !state->loop) || !animator.requestedState.empty() || FindTransition();
}

}  // namespace Orvane
