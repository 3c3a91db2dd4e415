/*
 * Copies records to and from JSON trees, guided by their type descriptions. An inspector holds the
 * members of one type that take part; it passes their values to a Reader or a Writer, which work
 * through optionals, lists and maps and return to the factory for the inspector of a nested
 * record. Both directions merge: reading keeps tree entries that no member claims, and writing
 * leaves members without an entry alone. An observable property never shows in the tree, where its
 * held value stands in its place.
 */
#include "backend/foundation/mapper/type_inspector.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "backend/foundation/mapper/type_converter.h"
#include "backend/foundation/utility/property.h"
#include "engine/core/text.h"
#include "engine/core/types/serialization.h"

namespace Orvane::Backend {

namespace {

// An index is a few bytes of data, and must not be able to ask for gigabytes.
constexpr std::size_t kLongestGap = 1 << 16;

// Optionals and lists are judged by their elements. A map passes whatever it holds, so that the
// inspector's constructor can reject a bad element type with an error instead of silently dropping
// the member.
bool IsMappable(const ValueType& type) {
  if (const auto* optional = type.As<Shape::Optional>()) return IsMappable(optional->element());
  if (const auto* list = type.As<Shape::List>()) return IsMappable(list->element());
  if (const auto* shared = type.As<Shape::Shared>()) return !shared->info().Is<Asset>();
  return type.As<Shape::Simple>() || type.As<Shape::Map>() || type.As<Shape::Record>();
}

// Empty for a value of any other shape, and for a null pointer.
Instance RecordIn(Value value) {
  if (const auto* record = value.type->As<Shape::Record>()) return {value.address, &record->info()};
  if (const auto* shared = value.type->As<Shape::Shared>()) return shared->get(value.address);
  return {};
}

bool IsProperty(Instance record) { return record && record.type->Is<ObservableProperty<>>(); }

class Reader {
 public:
  explicit Reader(TypeInspectorFactory& factory) : factory(factory) {}

  void ReadMember(Json& data, const std::string& key, Value value) {
    const auto old = data.find(key);
    Json node = Read(value, old != data.end() ? *old : Json());
    // An empty optional or a null pointer gives a null node, and the tree then keeps its old
    // entry. A property is the exception: its null is written.
    if (!node.is_null() || IsProperty(RecordIn(value))) data[key] = std::move(node);
  }

 private:
  // A record is read on top of what the tree held for it.
  Json Read(Value value, Json old = {}) {
    if (const auto* optional = value.type->As<Shape::Optional>()) {
      if (void* held = optional->get(value.address)) return Read({held, &optional->element()}, std::move(old));
      // An empty optional map reads as an empty object, other empty optionals as null.
      return optional->element().As<Shape::Map>() ? Json::object() : Json();
    }
    if (const auto* list = value.type->As<Shape::List>()) return ReadList(*list, value.address);
    if (const auto* map = value.type->As<Shape::Map>()) return ReadMap(*map, value.address);
    if (const Instance record = RecordIn(value)) return ReadRecord(record, std::move(old));
    return TypeConverter::ToJSONValue(value);
  }

  Json ReadList(const Shape::List& shape, void* list) {
    Json node = Json::array();
    // Elements are read without their old nodes, so a list is rebuilt whole and entries unknown to
    // its records are lost, unlike those in a directly held record.
    for (std::size_t i = 0; i < shape.size(list); ++i) node.push_back(Read({shape.at(list, i), &shape.element()}));
    return node;
  }

  Json ReadMap(const Shape::Map& shape, void* map) {
    Json node = Json::object();
    shape.forEach(map, [&](const Scalar& key, void* element) {
      // "false" would read back as true.
      const bool* flag = std::get_if<bool>(&key);
      node[flag ? std::to_string(*flag) : KeyText(key)] = Read({element, &shape.element()});
    });
    return node;
  }

  Json ReadRecord(Instance record, Json node) {
    if (IsProperty(record)) {
      record.type->FindMember(ObservableProperty<>::kField)->Read(record, [&](Value held) { node = Read(held); });
    } else {
      factory.CreateTypeInspector(*record.type).ReadInto(node, record);
    }
    return node;
  }

  TypeInspectorFactory& factory;
};

class Writer {
 public:
  Writer(TypeInspectorFactory& factory, const std::string& key) : factory(factory), key(key) {}

  // The wrapping shapes come first, since each calls back here for what it holds. What remains
  // after the plain values is a record or a pointer to one.
  void Write(Value target, const Json& data) {
    if (const auto* optional = target.type->As<Shape::Optional>()) return WriteOptional(*optional, target, data);
    if (const auto* list = target.type->As<Shape::List>()) return WriteList(*list, target, data);
    if (const auto* map = target.type->As<Shape::Map>()) return WriteMap(*map, target.address, data);
    if (TypeConverter::IsPlainData(*target.type)) return TypeConverter::FromJSONValue(data, target);
    // A null pointer gets a record only when there is data for it. Null data leaves an existing
    // ordinary record as it is, because looking up a key in it finds nothing.
    if (!RecordIn(target) && !data.is_null()) MakeRecord(target);
    if (const Instance record = RecordIn(target)) WriteRecord(record, data);
  }

 private:
  // Gives a pointer a new record.
  static void MakeRecord(Value target) {
    if (const auto* shared = target.type->As<Shape::Shared>()) {
      shared->set(target.address, shared->info().CreateAs(shared->info().Id()));
    }
  }

  // Built aside, so that bad data leaves the old element whole.
  AnyValue NewElement(const ValueType& type, const Json& data) {
    const AnyValue element = type.Make();
    // Because of this a null in a list gives a default record and not a null pointer; Write()
    // alone would make none for null data.
    MakeRecord(element.Get());
    Write(element.Get(), data);
    return element;
  }

  void WriteOptional(const Shape::Optional& shape, Value target, const Json& data) {
    const ValueType& type = shape.element();
    // Null empties an optional of a plain type. For other types it goes to the value already held,
    // if there is one, to be handled by that value's own rules.
    if (data.is_null() && TypeConverter::IsPlainData(type)) return target.type->reset(target.address);
    if (void* held = shape.get(target.address)) return Write({held, &type}, data);
    if (data.is_null()) return;
    const AnyValue element = NewElement(type, data);
    // The optional is filled only after the element was written without error, so bad data leaves
    // it empty.
    CopyValue({shape.emplace(target.address), &type}, element.Get());
  }

  void WriteRecord(Instance record, const Json& data) {
    if (!IsProperty(record)) return factory.CreateTypeInspector(*record.type).WriteInto(record, data);
    // Goes through the property's setter where it has one, otherwise straight into the field.
    const Member* member = record.type->FindMember(ObservableProperty<>::kSetter);
    if (!member) member = record.type->FindMember(ObservableProperty<>::kField);
    member->Fill(record, [&](Value held) { Write(held, data); });
  }

  // An array replaces the contents, while an object patches single places: {"1": 9} turns [1, 2,
  // 3] into [1, 9, 3]. Null resets the list, and an empty array changes nothing.
  void WriteList(const Shape::List& shape, Value list, const Json& data) {
    if (data.is_null()) return list.type->reset(list.address);
    if (data.is_array() && !data.empty()) {
      Resize(shape, list.address, data.size());
      for (std::size_t i = 0; i < data.size(); ++i) SetElement(shape, list.address, i, data[i]);
    } else if (data.is_object()) {
      WriteIndexed(shape, list.address, data);
    }
  }

  void WriteIndexed(const Shape::List& shape, void* list, const Json& data) {
    // Taken once, before the list grows, so that earlier entries cannot raise it. Three elements
    // and two entries give 3 + 2 + 65536 = 65541, which is the first index refused.
    const std::size_t limit = shape.size(list) + data.size() + kLongestGap;
    for (const auto& [text, element] : data.items()) {
      const int number = ParseNumber<int>(text).value_or(-1);
      // Keys that are negative or no number are skipped, not reported.
      if (number < 0) continue;
      const auto index = static_cast<std::size_t>(number);
      if (index >= limit) throw DataError(fmt::format("Index {} is far beyond the end of the list", index));
      // Writing index 5 into a list of three makes it six long, with defaults at 3 and 4.
      if (index >= shape.size(list)) Resize(shape, list, index + 1);
      SetElement(shape, list, index, element);
    }
  }

  static void Resize(const Shape::List& shape, void* list, std::size_t size) {
    // A list of fixed size has no resize function; SetElement() then ignores what lies beyond its
    // end.
    if (!shape.resize) return;
    const std::size_t oldSize = shape.size(list);
    shape.resize(list, size);
    for (std::size_t i = oldSize; i < size; ++i) MakeRecord({shape.at(list, i), &shape.element()});
  }

  void SetElement(const Shape::List& shape, void* list, std::size_t index, const Json& data) {
    if (index >= shape.size(list)) return;
    const AnyValue element = NewElement(shape.element(), data);
    CopyValue({shape.at(list, index), element.type}, element.Get());
  }

  // Entries that the data does not name stay. In an object null erases its key; an array counts as
  // a map keyed by position, so ["a", null, "b"] sets the keys 0 and 2.
  void WriteMap(const Shape::Map& shape, void* map, const Json& data) {
    if (data.is_null()) return;
    if (!data.is_structured()) {
      throw DataError(fmt::format("Input data for field {0} is invalid type {1}", key, data.type_name()));
    }
    for (const auto& [text, value] : data.items()) {
      // In a list a null is only a gap between the keys.
      if (value.is_null() && data.is_array()) continue;
      const Scalar entryKey = TypeConverter::FromJSONString(text, shape.key());
      if (value.is_null()) {
        shape.erase(map, entryKey);
      } else {
        const AnyValue element = NewElement(shape.element(), value);
        CopyValue({shape.at(map, entryKey), element.type}, element.Get());
      }
    }
  }

  TypeInspectorFactory& factory;
  // Used for the error text alone. It is a reference, so the member's key must outlive the writer.
  const std::string& key;
};

}  // namespace

// Chooses the members that take part and throws std::invalid_argument for a type that cannot be
// mapped. Types of nested records are not inspected here but when a value of theirs is met, so a
// record may refer to its own type.
TypeInspector::TypeInspector(TypeInspectorFactory& factory, const TypeInfo& type) : factory(&factory) {
  for (const Member* member : type.Members()) {
    if (!member->stored || member->HasMark(kJsonIgnore) || !IsMappable(member->Type())) continue;
    // A private member counts for the class that declares it, not for classes derived from it.
    if (member->owner != &type && member->HasMark(kPrivate)) continue;
    if (const auto* map = member->Type().As<Shape::Map>(); map && !IsMappable(map->element())) {
      throw std::invalid_argument(fmt::format("Value type ({0}) must be serializable in {1} {2}",
                                              NameOf(map->element().id), NameOf(member->Type().id), member->name));
    }
    // Members with one key would overwrite each other's entry in the tree.
    if (std::ranges::find(children, member->key, &Member::key) != children.end()) {
      throw std::invalid_argument(fmt::format("{} has two members with the key '{}'", type.Name(), member->key));
    }
    children.push_back(member);
  }
}

void TypeInspector::ReadInto(Json& data, Instance subject) const {
  // Null or any other data that is not an object gives way to an empty object; an existing object
  // is updated in place.
  if (!data.is_object()) data = Json::object();
  for (const Member* child : children) {
    child->Read(subject, [&](Value value) { Reader(*factory).ReadMember(data, child->key, value); });
  }
}

void TypeInspector::WriteInto(Instance subject, const Json& data) const {
  for (const Member* child : children) {
    const auto entry = data.find(child->key);
    // A missing entry is not the same as null, which does reach the Writer.
    if (entry == data.end() || !child->IsWritable()) continue;
    try {
      child->Fill(subject, [&](Value value) { Writer(*factory, child->key).Write(value, *entry); });
    } catch (DataError& error) {
      // Each inspector on the way out adds its own key, innermost first, so the error ends up
      // knowing the path to the bad value. Members written before the failure keep their new
      // values.
      error.Under(child->key);
      throw;
    }
  }
}

const TypeInspector& TypeInspectorFactory::CreateTypeInspector(const TypeInfo& type) {
  // Callers hold the reference while nested records add further types, so entries must not move as
  // the cache grows. A constructor that throws leaves nothing behind, and the next request for
  // that type tries again.
  if (const auto found = typeInspectorCache.find(&type); found != typeInspectorCache.end()) return found->second;
  return typeInspectorCache.emplace(&type, TypeInspector(*this, type)).first->second;
}

}  // namespace Orvane::Backend
