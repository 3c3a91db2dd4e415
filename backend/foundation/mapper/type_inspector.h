// The mapper between described records and the data trees in which the cloud database keeps them. It reads the same
// descriptions as typed JSON, but follows the database's ways: the database drops empty lists, turns a list with gaps
// into an object and an object with small numbers for keys into a list, and sends changes rather than whole records.
//
// Every stored member is mapped, under its JSON key, except handles, assets, free-form Json, those marked kJsonIgnore
// and the private ones of a base class. A text that can be absent is a std::optional<std::string>; a Property<T> is
// its bare value.
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/types/type.h"

namespace Orvane::Backend {

// For Type::Mark(): content still sets the member, but the mapper leaves it alone.
inline constexpr std::string_view kJsonIgnore = "JsonIgnore";
// For Type::Mark() on a number, or a dictionary of numbers, that only moves by amounts, as a balance does. A save of it
// that reaches a record which another device has changed meanwhile moves it by as much again, rather than setting what
// it held (see persistent_object_state.h).
inline constexpr std::string_view kCounter = "Counter";
// For Type::Mark() on a private field: it belongs to the record of its own class, not to those of derived classes.
inline constexpr std::string_view kPrivate = "Private";

class TypeInspectorFactory;

class TypeInspector {
 public:
  // Record to tree. Never removes a key, and leaves the entry of an absent value as it is.
  void ReadInto(Json& data, Instance subject) const;

  // Tree to record; what the data does not name stays as it is.
  //  - A plain value: null gives the default.
  //  - A nested record is updated in place; the records in lists and dictionaries are replaced.
  //  - A list: null empties it, but an empty list changes nothing. An object with indexes for keys sets those elements.
  //  - A dictionary is merged, a null value removing its key. Null itself changes nothing.
  // Data of the wrong kind throws DataError; what was written before stays written.
  void WriteInto(Instance subject, const Json& data) const;

  const std::vector<const Member*>& Children() const { return children; }

 private:
  friend class TypeInspectorFactory;
  TypeInspector(TypeInspectorFactory& factory, const TypeInfo& type);

  TypeInspectorFactory* factory;
  std::vector<const Member*> children;
};

class TypeInspectorFactory : public Object {
 public:
  // Built once per class, and kept as long as the factory. Throws std::invalid_argument for a class with two members of
  // one key, or with a dictionary of something that cannot be mapped.
  const TypeInspector& CreateTypeInspector(const TypeInfo& type);

  // By the object's run-time class.
  template <class T>
  void ReadInto(Json& data, const T& subject) {
    const Instance instance = InstanceOf(subject);
    CreateTypeInspector(*instance.type).ReadInto(data, instance);
  }
  template <class T>
  void WriteInto(T& subject, const Json& data) {
    const Instance instance = InstanceOf(subject);
    CreateTypeInspector(*instance.type).WriteInto(instance, data);
  }

 private:
  std::unordered_map<const TypeInfo*, TypeInspector> typeInspectorCache;
};

}  // namespace Orvane::Backend
