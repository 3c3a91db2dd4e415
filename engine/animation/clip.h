// What a state of an animator plays: tracks that drive members by name, and events that call methods by name.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/core/types/value_type.h"

namespace Orvane {

class Member;
class ReadContext;
class SceneObject;

// The keys of one member, of whatever type it has. Numbers, vectors and colours are interpolated; all else steps.
struct AnimationTrack {
  struct Key {
    float time = 0;
    Ease ease = Ease::Linear;
    // The parts of a value that is interpolated, or else the value itself. Whatever a key leaves out is as it was
    // when the state was entered.
    std::vector<float> numbers;
    AnyValue value;
  };

  // Throws DataError.
  static AnimationTrack Read(const std::string& name, const Json& keys, ReadContext& context);

  std::string name;
  // From the animator's object; empty for that object itself.
  std::string path;
  const TypeInfo* type = nullptr;
  const Member* member = nullptr;
  // The first of the member's parts that the keys drive: 1 for "position.y".
  int firstPart = 0;
  std::vector<Key> keys;
};

// A track tied to the object that it drives, and to the value that it found there.
class BoundTrack {
 public:
  // None when the object or its component is missing.
  static std::optional<BoundTrack> Bind(const AnimationTrack& track, const SceneObject& root);

  // Does nothing once the object is gone.
  void Sample(float time) const;

 private:
  BoundTrack(const AnimationTrack& track, Object& object);
  float PartOf(const AnimationTrack::Key& key, std::size_t index) const;

  const AnimationTrack* track;
  Handle<Object> target;
  Instance instance;
  std::array<float, 4> initial{};
};

struct AnimationEvent {
  static void Describe(Type<AnimationEvent>& type);

  // The object at the path, or its components, as far as they have the method.
  std::vector<Handle<Object>> Receivers(const SceneObject& root) const;
  // Logs a handler's exception.
  void Fire(const SceneObject& root) const;

  float time = 0;
  std::string path;
  // Null for any component.
  const TypeInfo* type = nullptr;
  std::string method;
  AnyValue argument;
};

}  // namespace Orvane
