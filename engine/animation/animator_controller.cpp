/*
 * Turns the JSON of a controller into states, transitions and conditions, and checks that they fit
 * together. The shorthand readers accept compact forms and hand the rest to the general field
 * reader. CheckContent then looks for names that lead nowhere and events out of order or past the
 * end, which reading alone lets through. GlobalTransitions and KeyedSprites are worked out on
 * first use and kept, so the triggers, states and anyState must not change after that.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/animation/state_behaviour.h"
#include "engine/core/text.h"
#include "engine/core/types/serialization.h"
#include "engine/graphics/sprite.h"

namespace Orvane {
namespace {

using Test = AnimationCondition::Test;

bool ReadCondition(AnimationCondition& condition, const Json& json, ReadContext&) {
  static const OrderedMap<std::string, Test> kTests{{"!=", Test::NotEqual}, {"==", Test::Equal},
                                                    {"<", Test::Less},      {"<=", Test::LessOrEqual},
                                                    {">", Test::Greater},   {">=", Test::GreaterOrEqual}};
  // Text that is not three words with a known operator is taken as a parameter name, with "!" in
  // front for an Equal test. So "ammo >= 3" compares ammo with 3, but "ammo>=3" without spaces
  // names a parameter "ammo>=3", which CheckContent refuses unless it exists. A value that is not
  // a string goes through its JSON text in the same way.
  const std::string text = json.is_string() ? json.get<std::string>() : json.dump();
  const auto words = Split(text, ' ');
  if (words.size() == 3 && kTests.contains(words[1])) {
    const auto operand = ParseNumber<int>(words[2]);
    if (!operand) throw DataError("a parameter can only be compared with a whole number");
    condition = {words[0], kTests.at(words[1]), *operand};
  } else {
    condition = text.starts_with('!') ? AnimationCondition{text.substr(1), Test::Equal} : AnimationCondition{text};
  }
  return true;
}

bool ReadTransition(AnimationTransition& transition, const Json& json, ReadContext& context) {
  if (!json.contains("when") || json["when"].is_array()) return false;
  Json listed = json;
  // Wrapping the lone condition in an array gives a form that this function declines, so reading
  // the copy cannot come back here without end.
  listed["when"] = Json::array({json["when"]});
  ReadValue(ValueOf(transition), listed, context);
  return true;
}

// Tracks are a map from what they drive to keys of that member's own type, which no field could describe.
bool ReadState(AnimationState& state, const Json& json, ReadContext& context) {
  if (!json.contains("tracks")) return false;
  Json rest = json;
  // Without "tracks" the copy no longer matches this shorthand, and the general reader can take
  // the other fields.
  rest.erase("tracks");
  ReadValue(ValueOf(state), rest, context);
  for (const auto& entry : json["tracks"].items()) {
    try {
      if (!entry.value().is_null()) state.tracks.push_back(AnimationTrack::Read(entry.key(), entry.value(), context));
    } catch (DataError& error) {
      // The place of an error is built from the inside outwards: the track's key first, then
      // "tracks" around it.
      error.Under(entry.key());
      error.Under("tracks");
      throw;
    }
  }
  return true;
}

// An empty state name stands for the transitions in anyState, which belong to no state.
[[noreturn]] void Refuse(const std::string& state, const std::string& problem) {
  DataError error(problem);
  if (!state.empty()) error.Under(state);
  error.Under(state.empty() ? "anyState" : "states");
  throw error;
}

}  // namespace

void StateBehaviour::Describe(Type<StateBehaviour>&) {}

void AnimationCondition::Describe(Type<AnimationCondition>& type) { type.Shorthand(ReadCondition); }

// The parameter's value is the left side: with Less and operand 3, a value of 2 holds and 3 does
// not.
bool AnimationCondition::Holds(int value) const {
  switch (test) {
    case Test::NotEqual:
      return value != operand;
    case Test::Equal:
      return value == operand;
    case Test::Less:
      return value < operand;
    case Test::LessOrEqual:
      return value <= operand;
    case Test::Greater:
      return value > operand;
    case Test::GreaterOrEqual:
      return value >= operand;
  }
  return false;
}

void AnimationTransition::Describe(Type<AnimationTransition>& type) {
  type.Field("to", &AnimationTransition::to)
      .Field("when", &AnimationTransition::when)
      .Field("atEnd", &AnimationTransition::atEnd)
      .Shorthand(ReadTransition);
}

void AnimationState::Describe(Type<AnimationState>& type) {
  type.Field("length", &AnimationState::length)
      .Field("loop", &AnimationState::loop)
      .Field("events", &AnimationState::events)
      .Field("transitions", &AnimationState::transitions)
      .Field("next", &AnimationState::next)
      .Field("behaviours", &AnimationState::behaviours)
      .Shorthand(ReadState);
}

// An explicit length wins, even if it is shorter than the tracks. Otherwise the latest event or
// key decides: an event at 0.5 and tracks ending at 0.3 and 0.8 give 0.8. This needs events in
// order of time and at least one key in every track.
float AnimationState::Length() const {
  float last = events.empty() ? 0 : events.back().time;
  for (const AnimationTrack& track : tracks) last = std::max(last, track.keys.back().time);
  return length.value_or(last);
}

ORVANE_TYPE(AnimatorController);
void AnimatorController::Describe(Type<AnimatorController>& type) {
  type.Base<Asset>()
      .Field("triggers", &AnimatorController::triggers)
      .Field("bools", &AnimatorController::bools)
      .Field("ints", &AnimatorController::ints)
      .Field("states", &AnimatorController::states)
      .Field("anyState", &AnimatorController::anyState);
}

bool AnimatorController::IsTrigger(const std::string& name) const {
  return std::ranges::find(triggers, name) != triggers.end();
}

bool AnimatorController::HasParameter(const std::string& name) const {
  return IsTrigger(name) || bools.contains(name) || ints.contains(name);
}

// A trigger that no condition mentions, but that shares its name with a state, leads to that state
// from anywhere. With a trigger and a state both called "hit", setting it enters "hit" without a
// written transition. A single use in any condition, even in one state, turns this off for that
// trigger. The implied transitions come after those of anyState.
const std::vector<AnimationTransition>& AnimatorController::GlobalTransitions() const {
  if (globalTransitions) return *globalTransitions;
  std::vector<std::string> unused = triggers;
  const auto strike = [&](const std::vector<AnimationTransition>& transitions) {
    for (const AnimationTransition& transition : transitions) {
      for (const AnimationCondition& condition : transition.when) std::erase(unused, condition.parameter);
    }
  };
  strike(anyState);
  for (const auto& [name, state] : states) strike(state.transitions);

  globalTransitions = anyState;
  for (const std::string& trigger : unused) {
    if (states.contains(trigger)) globalTransitions->push_back({trigger, {{trigger}}});
  }
  return *globalTransitions;
}

const std::vector<std::shared_ptr<Sprite>>& AnimatorController::KeyedSprites() const {
  if (keyedSprites) return *keyedSprites;
  keyedSprites.emplace();
  for (const auto& [name, state] : states) {
    for (const AnimationTrack& track : state.tracks) {
      for (const AnimationTrack::Key& key : track.keys) {
        // The cast below is valid only for a value of exactly this type, so keys of other types
        // are passed over first.
        if (!key.value || key.value.type != &ValueTypeOf<std::shared_ptr<Sprite>>()) continue;
        const auto& sprite = *static_cast<const std::shared_ptr<Sprite>*>(key.value.storage.get());
        // A sprite used by several keys or states is listed once, and a key that holds no sprite
        // adds nothing.
        if (sprite && std::ranges::find(*keyedSprites, sprite) == keyedSprites->end()) keyedSprites->push_back(sprite);
      }
    }
  }
  return *keyedSprites;
}

void AnimatorController::CheckContent() const {
  if (states.empty()) throw DataError("a controller needs at least one state");
  const auto checkTarget = [this](const std::string& state, const std::string& target) {
    // An empty target is accepted, so a state may leave out its next one.
    if (!target.empty() && !states.contains(target)) Refuse(state, fmt::format("there is no state \"{}\"", target));
  };
  const auto check = [&](const std::string& state, const AnimationTransition& transition) {
    checkTarget(state, transition.to);
    for (const AnimationCondition& condition : transition.when) {
      if (!HasParameter(condition.parameter))
        Refuse(state, fmt::format("there is no parameter \"{}\"", condition.parameter));
    }
  };

  for (const AnimationTransition& transition : anyState) check("", transition);
  for (const auto& [name, state] : states) {
    for (const AnimationTransition& transition : state.transitions) check(name, transition);
    checkTarget(name, state.next);
    // The order is checked first because the next check, like Length, takes the last event as the
    // latest. That one can fail only with an explicit length: at length 1, an event at 1 passes
    // and one at 1.2 is refused.
    if (!std::ranges::is_sorted(state.events, {}, &AnimationEvent::time))
      Refuse(name, "the events are not in order of time");
    if (!state.events.empty() && state.events.back().time > state.Length()) Refuse(name, "an event lies after the end");
  }
}

}  // namespace Orvane
