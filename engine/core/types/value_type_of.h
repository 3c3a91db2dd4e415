// Maps a C++ type to its ValueType. Included through type.h.
#pragma once

#include <array>
#include <concepts>
#include <optional>
#include <vector>

#include <glm/fwd.hpp>

#include "engine/core/types/type_info.h"

namespace Orvane {

template <class T>
const TypeInfo& TypeOf();
template <class T>
const ValueType& ValueTypeOf();
template <class T>
Instance InstanceOf(const T& object);

namespace Detail {

const ValueType& TreeType();

template <class T>
concept SimpleValue = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string>;

template <class T>
concept MapValue = requires {
  typename T::key_type;
  typename T::mapped_type;
};

template <class T>
using ScalarFor = std::conditional_t<std::same_as<T, bool> || std::same_as<T, std::string>, T,
                                     std::conditional_t<std::is_floating_point_v<T>, double, std::int64_t>>;

template <class T>
Scalar ToScalar(const T& value) {
  return Scalar(std::in_place_type<ScalarFor<T>>, static_cast<ScalarFor<T>>(value));
}

template <class T>
T FromScalar(const Scalar& scalar) {
  return static_cast<T>(std::get<ScalarFor<T>>(scalar));
}

template <SimpleValue T>
Shape::Simple ShapeOf(T*) {
  using enum Shape::Simple::Kind;
  const EnumNames* names = nullptr;
  if constexpr (NamedEnum<T>) names = &NamesOfEnum(T());
  return {std::same_as<T, bool>         ? Bool
          : std::is_integral_v<T>       ? Integer
          : std::is_floating_point_v<T> ? Real
          : std::is_enum_v<T>           ? Enum
                                        : Text,
          static_cast<int>(8 * sizeof(T)),
          !std::is_unsigned_v<T>,
          names,
          [](const void* value) { return ToScalar(*static_cast<const T*>(value)); },
          [](void* value, const Scalar& scalar) { *static_cast<T*>(value) = FromScalar<T>(scalar); }};
}

template <class E>
Shape::List ShapeOf(std::vector<E>*) {
  static_assert(!std::same_as<E, bool>, "std::vector<bool> has no addressable elements");
  using List = std::vector<E>;
  return {&ValueTypeOf<E>, [](const void* list) { return static_cast<const List*>(list)->size(); },
          [](void* list, std::size_t index) -> void* { return &static_cast<List*>(list)->at(index); },
          [](void* list, std::size_t size) { static_cast<List*>(list)->resize(size); }};
}

template <class List, class E, std::size_t Size>
Shape::List FixedList() {
  return {&ValueTypeOf<E>, [](const void*) { return Size; },
          [](void* list, std::size_t index) -> void* { return &(*static_cast<List*>(list))[index]; }, nullptr};
}

template <class E, std::size_t Size>
Shape::List ShapeOf(std::array<E, Size>*) {
  return FixedList<std::array<E, Size>, E, Size>();
}

template <glm::length_t Size, class E>
Shape::List ShapeOf(glm::vec<Size, E>*) {
  return FixedList<glm::vec<Size, E>, E, Size>();
}

template <MapValue M>
Shape::Map ShapeOf(M*) {
  using Key = typename M::key_type;
  static_assert(SimpleValue<Key>, "a described map needs texts, numbers or an enumeration as its keys");
  return {&ValueTypeOf<Key>, &ValueTypeOf<typename M::mapped_type>,
          [](void* map, FunctionRef<void(const Scalar&, void*)> visit) {
            for (auto& [key, element] : *static_cast<M*>(map)) visit(ToScalar<Key>(key), &element);
          },
          [](void* map, const Scalar& key) -> void* { return &(*static_cast<M*>(map))[FromScalar<Key>(key)]; },
          [](void* map, const Scalar& key) { static_cast<M*>(map)->erase(FromScalar<Key>(key)); }};
}

template <class E>
Shape::Optional ShapeOf(std::optional<E>*) {
  return {&ValueTypeOf<E>,
          [](void* value) -> void* {
            auto& optional = *static_cast<std::optional<E>*>(value);
            return optional ? &*optional : nullptr;
          },
          [](void* value) -> void* { return &static_cast<std::optional<E>*>(value)->emplace(); }};
}

template <class E>
Shape::Shared ShapeOf(std::shared_ptr<E>*) {
  return {&TypeOf<std::remove_const_t<E>>,
          [](const void* value) {
            const auto& pointer = *static_cast<const std::shared_ptr<E>*>(value);
            return pointer ? InstanceOf(*pointer) : Instance();
          },
          [](void* value, std::shared_ptr<void> target) {
            *static_cast<std::shared_ptr<E>*>(value) = std::static_pointer_cast<E>(std::move(target));
          },
          [](const void* value) -> std::shared_ptr<void> {
            return std::const_pointer_cast<std::remove_const_t<E>>(*static_cast<const std::shared_ptr<E>*>(value));
          }};
}

template <class E>
Shape::Reference ShapeOf(Handle<E>*) {
  return {&typeid(E),
          [](const void* handle) { return dynamic_cast<Object*>(static_cast<const Handle<E>*>(handle)->Get()); },
          [](void* handle, Object* object) {
            E* target = dynamic_cast<E*>(object);
            *static_cast<Handle<E>*>(handle) = target;
            return target || !object;
          }};
}

inline Shape::Any ShapeOf(AnyValue*) { return {}; }

template <class T>
concept DescribedRecord = !MapValue<T> && requires {
  &T::Describe;
};

template <DescribedRecord T>
Shape::Record ShapeOf(T*) {
  return {&TypeOf<T>};
}

template <class T>
std::shared_ptr<void> MakeShared() {
  return std::make_shared<T>();
}

}  // namespace Detail

template <class T>
const ValueType& ValueTypeOf() {
  if constexpr (std::same_as<T, Json>) {
    return Detail::TreeType();
  } else {
    static const ValueType type{typeid(T), Detail::ShapeOf(static_cast<T*>(nullptr)), &Detail::MakeShared<T>,
                                []([[maybe_unused]] void* value) {
                                  if constexpr (!Detail::DescribedRecord<T>) *static_cast<T*>(value) = T();
                                }};
    return type;
  }
}

template <class T>
Value ValueOf(const T& value) {
  return {const_cast<T*>(&value), &ValueTypeOf<T>()};
}

}  // namespace Orvane
