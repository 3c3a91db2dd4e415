// A state machine with a clip in each state, as data; docs/animation.md teaches the format. Any number of animators
// share one controller.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/asset.h"
#include "engine/core/ordered_map.h"
#include "engine/core/types/value_type.h"

namespace Orvane {

class StateBehaviour;

// The keys of one member, of whatever type it has. Numbers, vectors and colours are interpolated; all else steps.
struct AnimationTrack {
  struct Key {
    static void Describe(Type<Key>& type);

    float time = 0;
    Ease ease = Ease::Linear;
    // The parts of a value that is interpolated, or else the value itself. With neither, the key stands for the value
    // that the member had when the state was entered.
    std::vector<float> numbers;
    AnyValue value;
  };

  static void Describe(Type<AnimationTrack>& type);

  // From the animator's object; empty for that object itself.
  std::string path;
  // "SceneObject" for the object's own pose and activity.
  std::string className;
  std::string member;
  // The first of the member's parts that the keys drive: 1 for "position.y".
  int firstPart = 0;
  std::vector<Key> keys;
};

// Calls a method of that name on the components of the animator's object, or of the one at the path.
struct AnimationEvent {
  static void Describe(Type<AnimationEvent>& type);

  float time = 0;
  std::string method;
  std::string path;
  // The argument, as JSON text; empty for none.
  std::string argument;
};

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

 private:
  mutable std::optional<std::vector<AnimationTransition>> globalTransitions;
};

}  // namespace Orvane
