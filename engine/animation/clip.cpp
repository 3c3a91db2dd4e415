#include "engine/animation/clip.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/types/serialization.h"
#include "engine/scene/scene_object.h"

namespace Orvane {
namespace {

// The numbers that make up a value; none for a value that cannot be interpolated.
struct Parts {
  explicit Parts(Value value) : value(value) {
    if (const auto* simple = value.type->As<Shape::Simple>()) {
      count = simple->kind == Shape::Simple::Kind::Real || simple->kind == Shape::Simple::Kind::Integer;
    } else if (const auto* list = value.type->As<Shape::List>()) {
      if (!list->resize && &list->element() == &ValueTypeOf<float>()) count = std::min(list->size(value.address), 4ul);
    } else if (value.type == &ValueTypeOf<Color>()) {
      count = 4;
    }
  }

  float Get(std::size_t index) const {
    float number = 0;
    ConvertValue(ValueOf(number), At(index));
    return number;
  }

  void Set(std::size_t index, float number) const {
    const Value part = At(index);
    if (part.type == &ValueTypeOf<float>()) {
      *static_cast<float*>(part.address) = number;
    } else {
      ConvertValue(part, ValueOf(number));
    }
  }

  Value At(std::size_t index) const {
    static constexpr std::array kChannels{&Color::r, &Color::g, &Color::b, &Color::a};
    if (const auto* list = value.type->As<Shape::List>()) return {list->at(value.address, index), &list->element()};
    return count == 1 ? value : ValueOf(static_cast<Color*>(value.address)->*kChannels.at(index));
  }

  Value value;
  std::size_t count = 0;
};

std::optional<int> PartIndex(const std::string& name) {
  const auto at = name.size() == 1 ? std::string_view("xyzwrgba").find(name) : std::string_view::npos;
  return at == std::string_view::npos ? std::nullopt : std::optional(static_cast<int>(at % 4));
}

// Takes the last of the names if it is a class of component that passes the test; a child may bear such a name too.
const TypeInfo* TakeClass(std::vector<std::string>& names, FunctionRef<bool(const TypeInfo&)> fits) {
  const TypeInfo* type = names.empty() ? nullptr : TypeInfo::Find(names.back());
  if (!type || !type->Is<Component>() || !fits(*type)) return nullptr;
  names.pop_back();
  return type;
}

std::string TakeLast(std::vector<std::string>& names) {
  std::string last = std::move(names.back());
  names.pop_back();
  return last;
}

AnimationTrack::Key ReadKey(const ValueType& type, const Json& json, ReadContext& context) {
  if (!json.is_array() || json.size() < 2 || json.size() > 3)
    throw DataError("a key is [time, value] or [time, value, ease]");
  AnimationTrack::Key key{FromJson<float>(json[0]), json.size() > 2 ? FromJson<Ease>(json[2]) : Ease::Linear};
  const Json& written = json[1];
  const AnyValue value = type.Make();
  const Parts parts(value.Get());
  if (parts.count > 0 && written.is_null()) return key;

  ReadValue(value.Get(), written, context);
  if (parts.count == 0) key.value = value;
  for (std::size_t i = 0; i < parts.count && (!written.is_array() || i < written.size()); ++i) {
    key.numbers.push_back(parts.Get(i));
  }
  return key;
}

bool ReadEvent(AnimationEvent& event, const Json& json, ReadContext& context) {
  if (!json.is_array() || json.size() < 2 || json.size() > 3) {
    throw DataError("an event is [time, Method] or [time, Class.Method, argument]");
  }
  event.time = FromJson<float>(json[0]);
  auto names = Split(FromJson<std::string>(json[1]), '.');
  event.method = TakeLast(names);
  event.type = TakeClass(names, [&](const TypeInfo& type) { return type.FindMethod(event.method); });
  if (!event.type && TypeOf<SceneObject>().FindMethod(event.method)) event.type = &TypeOf<SceneObject>();
  event.path = fmt::format("{}", fmt::join(names, "."));

  const ValueType* parameter = event.type ? event.type->FindMethod(event.method)->Parameter() : nullptr;
  if ((json.size() == 3) != (parameter != nullptr)) {
    throw DataError(parameter ? event.method + " needs an argument"
                              : "an argument needs Class.Method, and a method that takes one");
  }
  if (parameter) {
    event.argument = parameter->Make();
    ReadValue(event.argument.Get(), json[2], context);
  }
  return true;
}

std::vector<Handle<Object>> ObjectsOfClass(const SceneObject& root, const std::string& path, const TypeInfo& type) {
  SceneObject* object = root.Find(path);
  if (!object) return {};
  if (type.Is<SceneObject>()) return {object};
  std::vector<Handle<Object>> found;
  for (const auto& component : object->Components()) {
    if (InstanceOf(*component).type->Is(type.Id())) found.emplace_back(component);
  }
  return found;
}

}  // namespace

AnimationTrack AnimationTrack::Read(const std::string& name, const Json& keys, ReadContext& context) {
  AnimationTrack track{name};
  auto names = Split(name, '.');
  const std::optional<int> part = names.size() > 1 ? PartIndex(names.back()) : std::nullopt;
  if (part) names.pop_back();
  const std::string memberName = TakeLast(names);
  track.type = TakeClass(names, [&](const TypeInfo& type) { return type.FindMember(memberName); });
  if (!track.type) track.type = &TypeOf<SceneObject>();
  track.member = track.type->FindMember(memberName);
  track.path = fmt::format("{}", fmt::join(names, "."));
  track.firstPart = part.value_or(0);

  if (!track.member || !track.member->IsWritable()) {
    throw DataError(fmt::format("\"{}\" is no field of an object or of a class named before it", memberName));
  }
  if (part && *part >= static_cast<int>(Parts(track.member->Type().Make().Get()).count)) {
    throw DataError(memberName + " has no such part");
  }

  const ValueType& keyType = part ? ValueTypeOf<float>() : track.member->Type();
  const bool isConstant = !keys.is_array() || keys.empty() || !keys[0].is_array();
  for (const Json& key : isConstant ? Json::array({Json::array({0, keys})}) : keys) {
    track.keys.push_back(ReadKey(keyType, key, context));
  }
  if (!std::ranges::is_sorted(track.keys, {}, &Key::time)) throw DataError("the keys are not in order of time");
  return track;
}

std::optional<BoundTrack> BoundTrack::Bind(const AnimationTrack& track, const SceneObject& root) {
  const auto targets = ObjectsOfClass(root, track.path, *track.type);
  return targets.empty() ? std::nullopt : std::optional(BoundTrack(track, *targets.front()));
}

BoundTrack::BoundTrack(const AnimationTrack& track, Object& object)
    : track(&track), target(&object), instance(InstanceOf(object)) {
  track.member->Read(instance, [&](Value value) {
    const Parts parts(value);
    for (std::size_t i = track.firstPart; i < parts.count; ++i) initial[i - track.firstPart] = parts.Get(i);
  });
}

float BoundTrack::PartOf(const AnimationTrack::Key& key, std::size_t index) const {
  return index < key.numbers.size() ? key.numbers[index] : initial[index];
}

void BoundTrack::Sample(float time) const {
  if (!target) return;
  const auto& keys = track->keys;
  const auto later = std::ranges::upper_bound(keys, time, {}, &AnimationTrack::Key::time);
  const AnimationTrack::Key& from = later == keys.begin() ? keys.front() : *std::prev(later);
  const AnimationTrack::Key& to = later == keys.end() ? keys.back() : *later;

  // A stepping member is left alone until its first key, so that [[1, true]] switches something on after a second.
  if (from.value && later == keys.begin()) return;
  track->member->Modify(instance, [&](Value value) {
    if (from.value) return CopyValue(value, from.value.Get());
    const Parts parts(value);
    const float t = Eased(to.ease, InverseLerp(from.time, to.time, time));
    for (std::size_t i = 0; i < std::max(from.numbers.size(), to.numbers.size()); ++i) {
      parts.Set(track->firstPart + i, std::lerp(PartOf(from, i), PartOf(to, i), t));
    }
  });
}

void AnimationEvent::Describe(Type<AnimationEvent>& type) { type.Shorthand(ReadEvent); }

std::vector<Handle<Object>> AnimationEvent::Receivers(const SceneObject& root) const {
  auto receivers = ObjectsOfClass(root, path, type ? *type : TypeOf<Component>());
  std::erase_if(receivers, [&](const Handle<Object>& object) { return !InstanceOf(*object).type->FindMethod(method); });
  return receivers;
}

void AnimationEvent::Fire(const SceneObject& root) const {
  for (const Handle<Object>& receiver : Receivers(root)) {
    if (!receiver) continue;
    const Instance instance = InstanceOf(*receiver);
    Log::Guard(root.Path(), [&] { instance.type->FindMethod(method)->Invoke(instance, argument.Get()); });
  }
}

}  // namespace Orvane
