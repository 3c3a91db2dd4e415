// What untyped code (JSON, the mapper, template copies, animation) needs to know to work on a field of any type.
// There is one immutable ValueType per C++ type, and each is one of the few shapes below.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <variant>

#include "engine/core/function_ref.h"
#include "engine/core/object.h"
#include "engine/core/types/enum.h"

namespace Orvane {

class TypeInfo;
struct ValueType;

// A borrowed value of any type.
struct Value {
  // Null unless the value is exactly a T.
  template <class T>
  T* As() const;

  void* address = nullptr;
  const ValueType* type = nullptr;
};

// A borrowed object of a described class.
struct Instance {
  // Null unless the class is T or names it as a base or interface.
  template <class T>
  T* As() const {
    return static_cast<T*>(As(typeid(T)));
  }
  void* As(const std::type_info& wanted) const;
  explicit operator bool() const { return address != nullptr; }

  void* address = nullptr;
  const TypeInfo* type = nullptr;
};

// An owned value of any type, or none. Copies share it.
struct AnyValue {
  Value Get() const { return {storage.get(), type}; }
  explicit operator bool() const { return storage != nullptr; }

  std::shared_ptr<void> storage;
  const ValueType* type = nullptr;
};

// Enumerations travel as integers.
using Scalar = std::variant<bool, std::int64_t, double, std::string>;

namespace Shape {

// bool, any integer, float, double, std::string or an enumeration.
struct Simple {
  enum class Kind { Bool, Integer, Real, Text, Enum };
  Kind kind;
  int bits;
  bool isSigned;
  // Set for an enumeration that has names.
  const EnumNames* names;
  Scalar (*get)(const void* value);
  // Takes only the alternative that get() gives; an integer keeps its low bits.
  void (*set)(void* value, const Scalar& scalar);
};

// std::vector, std::array or a GLM vector.
struct List {
  const ValueType& (*element)();
  std::size_t (*size)(const void* list);
  void* (*at)(void* list, std::size_t index);
  // Null when the length is fixed.
  void (*resize)(void* list, std::size_t size);
};

// std::map, std::unordered_map or OrderedMap, with Simple keys.
struct Map {
  const ValueType& (*key)();
  const ValueType& (*element)();
  void (*forEach)(void* map, FunctionRef<void(const Scalar& key, void* element)> visit);
  // Adds a default element when the key is new.
  void* (*at)(void* map, const Scalar& key);
  void (*erase)(void* map, const Scalar& key);
};

// std::optional.
struct Optional {
  const ValueType& (*element)();
  // Null when there is no value.
  void* (*get)(void* optional);
  void* (*emplace)(void* optional);
};

// A described class, held by value.
struct Record {
  const TypeInfo& (*info)();
};

// std::shared_ptr to an asset or to a described class, perhaps of a derived one.
struct Shared {
  const TypeInfo& (*info)();
  Instance (*get)(const void* pointer);
  // Takes the address of the pointer's own class, as TypeInfo::CreateAs() gives it.
  void (*set)(void* pointer, std::shared_ptr<void> target);
  std::shared_ptr<void> (*share)(const void* pointer);
};

// Handle.
struct Reference {
  const std::type_info* target;
  Object* (*get)(const void* handle);
  // False when the object is not of the handle's class.
  bool (*set)(void* handle, Object* target);
};

// Json: free-form data.
struct Tree {};

// AnyValue.
struct Any {};

}  // namespace Shape

struct ValueType {
  template <class S>
  const S* As() const {
    return std::get_if<S>(&shape);
  }
  AnyValue Make() const { return {make(), this}; }

  const std::type_info& id;
  std::variant<Shape::Simple, Shape::List, Shape::Map, Shape::Optional, Shape::Record, Shape::Shared, Shape::Reference,
               Shape::Tree, Shape::Any>
      shape;
  std::shared_ptr<void> (*make)();
  // Back to a default value: empty, zero or none. Leaves a Record alone.
  void (*reset)(void* value);
};

template <class T>
T* Value::As() const {
  return type && type->id == typeid(T) ? static_cast<T*>(address) : nullptr;
}

// Gives the object that stands for the given one in a copy.
using Remap = FunctionRef<Object*(Object*)>;

// Deep copies between values of one type, or instances of one class. Assets are shared, not copied, and of a
// described class only the stored members are taken.
void CopyValue(Value to, Value from, Remap remap);
void CopyValue(Value to, Value from);
void CopyMembers(Instance to, Instance from, Remap remap);
void CopyMembers(Instance to, Instance from);

// Like CopyValue, but also between kinds of number and between handles of related classes. False when they do not fit.
bool ConvertValue(Value to, Value from);

}  // namespace Orvane
