// A state machine with a clip in each state, as data; docs/animation.md teaches the format. Any number of animators
// share one controller; it is never copied.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/asset.h"
#include "engine/core/ordered_map.h"

namespace Orvane {

class Sprite;
class StateBehaviour;

// "Show" (a trigger, or a bool that is true), "!Active", "Locks == 2"; also !=, <, <=, > and >=.
struct AnimationCondition {
  enum class Test { NotEqual, Equal, Less, LessOrEqual, Greater, GreaterOrEqual };

  static void Describe(Type<AnimationCondition>& type);
  bool Holds(int parameterValue) const;

  std::string parameter;
  Test test = Test::NotEqual;
  int operand = 0;
};

struct AnimationTransition {
  static void Describe(Type<AnimationTransition>& type);

  // Empty to stay in the state and only use up the triggers.
  std::string to;
  std::vector<AnimationCondition> when;
  // Waits for the clip's end. One without conditions always does.
  bool atEnd = false;
};

struct AnimationState {
  static void Describe(Type<AnimationState>& type);

  // As given, or else up to the last key or event.
  float Length() const;

  std::optional<float> length;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
  std::vector<AnimationTransition> transitions;
  // Where to go at the end when no transition applies.
  std::string next;
  // Each animator works on its own copies.
  std::vector<std::shared_ptr<StateBehaviour>> behaviours;
};

class AnimatorController : public Asset, public IContentCheck {
 public:
  static void Describe(Type<AnimatorController>& type);

  void CheckContent() const override;

  // A trigger that no transition mentions leads, from any state, to the state of its own name if there is one.
  std::vector<std::string> triggers;
  OrderedMap<std::string, bool> bools;
  OrderedMap<std::string, int> ints;
  // The first is where the animator starts.
  OrderedMap<std::string, AnimationState> states;
  // Tried before the current state's own. One without a trigger does not re-enter the state that it leads to.
  std::vector<AnimationTransition> anyState;

  // anyState, followed by the transitions that triggers imply.
  const std::vector<AnimationTransition>& GlobalTransitions() const;
  bool IsTrigger(const std::string& name) const;
  bool HasParameter(const std::string& name) const;
  // The pictures that the states' keys put on, such as a cheering face for a win.
  const std::vector<std::shared_ptr<Sprite>>& KeyedSprites() const;

 private:
  mutable std::optional<std::vector<AnimationTransition>> globalTransitions;
  mutable std::optional<std::vector<std::shared_ptr<Sprite>>> keyedSprites;
};

}  // namespace Orvane
