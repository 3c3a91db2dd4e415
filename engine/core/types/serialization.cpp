/*
 * Converts described values to and from JSON by walking their shapes. ReadValue and WriteValue
 * visit the shape of a value's type with a Reader or a Writer, which call back into them for
 * elements and members, so nested data is handled by recursion. One ReadContext is passed down the
 * whole read and decides whether keys are JSON keys or content names, and whether assets and
 * objects can be found. Faults start as a DataError at the innermost part, and each enclosing part
 * adds its key on the way out.
 */
#include "engine/core/types/serialization.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/spelling.h"
#include "engine/core/text.h"
#include "engine/core/types/type_name.h"

namespace Orvane {
namespace {

using Kind = Shape::Simple::Kind;

constexpr int kDeepestNesting = 200;

// A list or an object is named by its JSON type only, which keeps the message short. Other values
// are printed, with invalid UTF-8 replaced because dump() would otherwise throw an error of its
// own.
[[noreturn]] void Expected(std::string_view what, const Json& json, std::string_view hint = {}) {
  throw DataError(fmt::format(
      "expected {}, got {}{}", what,
      json.is_structured() ? json.type_name() : json.dump(-1, ' ', false, Json::error_handler_t::replace), hint));
}

// The suggestion needs a text to compare, so a name of another JSON type gets the message without
// one.
[[noreturn]] void ExpectedKindOf(const std::type_info& base, const Json& name) {
  std::vector<std::string> known;
  for (const TypeInfo* type : TypeInfo::Concrete(base)) known.push_back(type->Name());
  Expected("the name of a kind of " + NameOf(base), name,
           name.is_string() ? DidYouMean(name.get<std::string>(), known) : "");
}

// Reads one part of a list, map or record, and adds the part's key to the path of any fault.
template <class Key>
void ReadPart(const Key& key, FunctionRef<void()> read) {
  try {
    read();
  } catch (DataError& error) {
    // The innermost part catches first, so a fault in entry 2 of "items" gets "2" and then "items"
    // on its way out.
    error.Under(fmt::to_string(key));
    throw;
  }
}

// Accepts numbers that fit the target's width and sign, and returns the bits as a signed 64-bit
// integer. An unsigned 64-bit target therefore gets values above the signed maximum as negative
// numbers.
std::int64_t ReadInteger(const Shape::Simple& simple, const Json& json) {
  if (!json.is_number_integer()) Expected("a whole number", json);
  const auto number = json.get<std::int64_t>();
  // JSON holds large positive numbers as unsigned, and those above the signed maximum turn
  // negative in get().
  const bool wrapped = json.is_number_unsigned() && number < 0;
  // Shifts out the bits that the target can hold, less the sign bit. With 8 signed bits the shift
  // is 7: 127 leaves 0, 128 leaves 1, -128 leaves -1 and -129 leaves -2. With 8 unsigned bits 255
  // leaves 0 and 256 leaves 1. A shift by 64 would be undefined, so at full width only a wrapped
  // number for a signed target counts as excess.
  const std::int64_t excess = simple.bits < 64 ? number >> (simple.bits - simple.isSigned) : wrapped && simple.isSigned;
  // An excess of -1 is just the sign of a negative number that fits, unless the number was
  // positive and wrapped.
  if (excess != 0 && !(simple.isSigned && excess == -1 && !wrapped)) Expected("a smaller number", json);
  return number;
}

double ReadReal(const Shape::Simple& simple, const Json& json) {
  if (!json.is_number()) Expected("a number", json);
  const auto number = json.get<double>();
  // A float would hold it as infinity, which JSON cannot write back.
  if (simple.bits == 32 && std::isfinite(number) && std::isinf(static_cast<float>(number)))
    Expected("a smaller number", json);
  return number;
}

// A list is combined with a bitwise or, so names that stand for 1 and 4 give 5, and an empty list
// gives 0.
std::int64_t ReadEnum(const Shape::Simple& simple, const Json& json) {
  if (json.is_array()) {
    std::int64_t flags = 0;
    for (const Json& flag : json) flags |= ReadEnum(simple, flag);
    return flags;
  }
  // Numbers are checked against the enumeration's width but not against its names, so a value
  // without a name is accepted. A text for an enumeration without names fails here as not being a
  // whole number.
  if (!json.is_string() || !simple.names) return ReadInteger(simple, json);
  if (const auto value = simple.names->ValueOf(json.get_ref<const std::string&>())) return *value;
  std::vector<std::string_view> names;
  for (const auto& [name, value] : simple.names->Entries()) names.push_back(name);
  Expected(fmt::format("one of {}", fmt::join(names, ", ")), json);
}

Scalar ReadScalar(const Shape::Simple& simple, const Json& json, const ReadContext& context) {
  switch (simple.kind) {
    case Kind::Bool:
      if (!json.is_boolean()) Expected("true or false", json);
      return json.get<bool>();
    case Kind::Integer:
      return ReadInteger(simple, json);
    case Kind::Enum:
      return ReadEnum(simple, json);
    case Kind::Real:
      return ReadReal(simple, json);
    case Kind::Text:
      break;
  }
  if (json.is_string()) return json.get<std::string>();
  // Designers should not have to quote the 5 on a label.
  if (context.IsContent() && json.is_number_integer()) return json.dump();
  Expected("a text", json);
}

// Find() gives null for an unknown or ambiguous name, and ExpectedKindOf() does not return, so the
// type is known to be there at the end.
const TypeInfo& ChosenClass(const TypeInfo& base, const Json& name) {
  const TypeInfo* type = name.is_string() ? TypeInfo::Find(name.get<std::string>()) : nullptr;
  if (!type || !type->Is(base.Id())) ExpectedKindOf(base.Id(), name);
  return *type;
}

// Reads one shape from data that is not null.
struct Reader {
  void operator()(const Shape::Simple& simple) const { simple.set(target.address, ReadScalar(simple, json, context)); }

  void operator()(const Shape::List& list) const {
    // The address is asked for on each call, after any resizing, since resizing may move the
    // elements.
    const auto element = [&](std::size_t i) { return Value{list.at(target.address, i), &list.element()}; };
    // Without a resize function the length is fixed, and one number is read into each place: 2 for
    // three places gives 2, 2, 2.
    if (!list.resize && json.is_number()) {
      for (std::size_t i = 0; i < list.size(target.address); ++i) ReadValue(element(i), json, context);
      return;
    }
    if (!json.is_array()) Expected("a list", json);
    if (list.resize) {
      // Emptied first because reading populates: an old element would otherwise keep the members
      // that its new data lacks.
      list.resize(target.address, 0);
      list.resize(target.address, json.size());
    } else if (json.size() > list.size(target.address)) {
      throw DataError(fmt::format("expected at most {} entries, got {}", list.size(target.address), json.size()));
    }
    // A list shorter than a fixed length leaves the remaining places as they were.
    for (std::size_t i = 0; i < json.size(); ++i) ReadPart(i, [&] { ReadValue(element(i), json[i], context); });
  }

  void operator()(const Shape::Map& map) const {
    if (!json.is_object()) Expected("a map", json);
    target.type->reset(target.address);
    for (const auto& entry : json.items()) {
      // The key is parsed inside ReadPart() too, so a key of the wrong type is reported under its
      // own text.
      ReadPart(entry.key(), [&] {
        ReadValue({map.at(target.address, ParseKey(entry.key(), map.key())), &map.element()}, entry.value(), context);
      });
    }
  }

  // A value that is already there is populated in place, and one is made only when the optional is
  // empty.
  void operator()(const Shape::Optional& optional) const {
    void* value = optional.get(target.address);
    ReadValue({value ? value : optional.emplace(target.address), &optional.element()}, json, context);
  }

  void operator()(const Shape::Record& record) const { ReadMembers({target.address, &record.info()}, json, context); }

  void operator()(const Shape::Shared& shared) const {
    const TypeInfo& base = shared.info();
    if (base.Is<Asset>() && json.is_string()) {
      const std::shared_ptr<Asset> asset = context.FindAsset(json.get_ref<const std::string&>(), base);
      // The pointer must hold the address of the asset as the declared class, which can differ
      // from its address as an Asset. The shared_ptr built here keeps the asset alive while
      // pointing at that address.
      return shared.set(target.address, {asset, InstanceOf(*asset).As(base.Id())});
    }
    // A class with a member of its own called "type" keeps that key for the member, so no other
    // class can be chosen for it.
    if (context.IsContent() && json.is_object() && json.contains("type") && !base.FindMember("type")) {
      // Content refuses keys that name no field, so "type" has to go before the members are read.
      // The caller's data is const, hence the copy.
      Json members = json;
      members.erase("type");
      return ReadNew(shared, ChosenClass(base, json["type"]), members);
    }
    ReadNew(shared, base, json);
  }

  void operator()(const Shape::Reference& reference) const {
    if (!json.is_string()) Expected("the path of an object", json);
    // The lookup may succeed and the object still be refused by set(), which is reported as a
    // wrong path.
    if (!reference.set(target.address, context.FindObject(json.get_ref<const std::string&>(), *reference.target))) {
      Expected("the path of a " + NameOf(*reference.target), json);
    }
  }

  void operator()(Shape::Tree) const { *target.As<Json>() = json; }
  void operator()(Shape::Any) const { throw DataError("a value of no particular type cannot be read"); }

  // Puts a new object in the pointer instead of filling the old one, so members that the data
  // lacks have their values from construction, not from the object held before.
  void ReadNew(const Shape::Shared& shared, const TypeInfo& type, const Json& members) const {
    if (!type.CanCreate()) throw DataError(fmt::format("\"type\" must say which kind of {} this is", type.Name()));
    shared.set(target.address, type.CreateAs(shared.info().Id()));
    const Instance made = shared.get(target.address);
    ReadMembers(made, members, context);
    // Comes after the members, so that the asset sees its data. It is not reached when reading
    // them throws.
    if (auto* asset = made.As<Asset>()) asset->HandleEnabled();
  }

  Value target;
  const Json& json;
  ReadContext& context;
};

// Stored data matches the JSON keys of stored, writable members and gets null for an unknown key,
// which the caller skips. Content matches names, stored or not, and throws for an unknown or
// read-only one.
const Member* MemberFor(const TypeInfo& type, const std::string& key, const ReadContext& context) {
  if (!context.IsContent()) {
    const auto found = std::ranges::find_if(type.Members(), [&](const Member* member) {
      return member->stored && member->key == key && member->IsWritable();
    });
    return found != type.Members().end() ? *found : nullptr;
  }
  const Member* member = type.FindMember(key);
  if (member && member->IsWritable()) return member;
  std::vector<std::string> known;
  for (const Member* other : type.Members()) {
    if (other->IsWritable()) known.push_back(other->name);
  }
  throw DataError(fmt::format("{} has no field '{}'{}", type.Name(), key, DidYouMean(key, known)));
}

// Tells whether a member is written at all. Lists are judged by their elements, so a list of
// assets is left out just as a single asset is.
bool IsData(const ValueType& type) {
  if (const auto* shared = type.As<Shape::Shared>()) return !shared->info().Is<Asset>();
  if (const auto* list = type.As<Shape::List>()) return IsData(list->element());
  return !type.As<Shape::Reference>();
}

void WriteMembers(Instance source, Json& json) {
  json = Json::object();
  for (const Member* member : source.type->Members()) {
    // A member that is left out has no key, rather than a null, so reading the result back leaves
    // that member alone.
    if (member->stored && IsData(member->Type())) {
      member->Read(source, [&](Value value) { WriteValue(value, json[member->key]); });
    }
  }
}

// Writes one shape over a null.
struct Writer {
  void operator()(const Shape::Simple& simple) const {
    std::visit([&](const auto& scalar) { json = scalar; }, simple.get(source.address));
    // Through its shortest text, so that 0.1f does not come out as 0.10000000149.
    if (const auto* single = source.As<float>()) json = ParseNumber<double>(fmt::to_string(*single)).value_or(0);
  }

  void operator()(const Shape::List& list) const {
    // Set before the loop so that an empty list comes out as [] and not as null. Writing to
    // json[i] just past the end grows the array.
    json = Json::array();
    for (std::size_t i = 0; i < list.size(source.address); ++i) {
      WriteValue({list.at(source.address, i), &list.element()}, json[i]);
    }
  }

  void operator()(const Shape::Map& map) const {
    json = Json::object();
    map.forEach(source.address, [&](const Scalar& key, void* element) {
      WriteValue({element, &map.element()}, json[KeyText(key)]);
    });
  }

  void operator()(const Shape::Optional& optional) const {
    // An empty optional leaves the null in place, which reads back as empty.
    if (void* value = optional.get(source.address)) WriteValue({value, &optional.element()}, json);
  }

  void operator()(const Shape::Record& record) const { WriteMembers({source.address, &record.info()}, json); }

  void operator()(const Shape::Shared& shared) const {
    // No class name is written with the members, so reading them back creates an object of the
    // pointer's declared class.
    if (const Instance target = shared.get(source.address)) WriteMembers(target, json);
  }

  void operator()(const Shape::Reference&) const {}
  void operator()(Shape::Tree) const { json = *source.As<Json>(); }

  void operator()(Shape::Any) const {
    if (const AnyValue& any = *source.As<AnyValue>()) WriteValue(any.Get(), json);
  }

  Value source;
  Json& json;
};

}  // namespace

// Within the initialisers the name means the parameter, not the field. It has to be copied before
// it is moved from, which holds because the fields are initialised in the order of their
// declaration, with the message last.
DataError::DataError(std::string problem) : problem(problem), message(std::move(problem)) {}

// Called from the inside out, so each key goes to the front. The message is built anew from the
// bare problem, or the inner keys would appear twice: "2" and then "items" give "items.2: " and
// the problem.
void DataError::Under(std::string key) {
  path.insert(path.begin(), std::move(key));
  message = fmt::format("{}: {}", fmt::join(path, "."), problem);
}

std::shared_ptr<Asset> ReadContext::FindAsset(const std::string& name, const TypeInfo&) {
  throw DataError(fmt::format("stored data cannot refer to the asset \"{}\"", name));
}

Object* ReadContext::FindObject(const std::string& path, const std::type_info&) {
  throw DataError(fmt::format("stored data cannot refer to the object \"{}\"", path));
}

// Null resets texts, lists, maps, optionals and pointers, but is an error for a number, a boolean
// or an enumeration, which have no empty state.
void ReadValue(Value target, const Json& json, ReadContext& context) {
  if (!json.is_null()) return std::visit(Reader{target, json, context}, target.type->shape);
  const auto* simple = target.type->As<Shape::Simple>();
  if (simple && simple->kind != Kind::Text) Expected("a value", json);
  target.type->reset(target.address);
}

void ReadMembers(Instance target, const Json& json, ReadContext& context) {
  // The class itself comes first in its lineage, so its own shorthand is tried before those of its
  // bases. Each gets the address of the part that it was written for, and the first to return true
  // ends the read.
  for (const TypeInfo* type : target.type->Lineage()) {
    const auto& shorthand = type->Own().readShorthand;
    if (shorthand && shorthand(target.As(type->Id()), json, context)) return;
  }
  if (!json.is_object()) Expected("the fields of a " + target.type->Name(), json);
  for (const auto& entry : json.items()) {
    ReadPart(entry.key(), [&] {
      // Null means an unknown key in stored data, which is passed over.
      if (const Member* member = MemberFor(*target.type, entry.key(), context)) {
        member->Fill(target, [&](Value value) { ReadValue(value, entry.value(), context); });
      }
    });
  }
}

void WriteValue(Value source, Json& json) {
  // Writer leaves empty values untouched, so anything the caller's tree held before has to be
  // cleared here.
  json = nullptr;
  std::visit(Writer{source, json}, source.type->shape);
}

std::string KeyText(const Scalar& key) {
  return std::visit([](const auto& scalar) { return fmt::to_string(scalar); }, key);
}

// The key type must have a simple shape, as the pointer is used unchecked. JSON object keys are
// texts, so "3" is parsed back to the number 3 and "true" to a boolean, while anything else, such
// as an enumeration's name, stays a text for ReadScalar() to judge.
Scalar ParseKey(const std::string& text, const ValueType& keyType) {
  const Shape::Simple& simple = *keyType.As<Shape::Simple>();
  if (simple.kind == Kind::Text) return text;
  const Json parsed = Json::parse(text, nullptr, false);
  return ReadScalar(simple, parsed.is_number() || parsed.is_boolean() ? parsed : Json(text), ReadContext());
}

Json ParseJson(std::string_view text) {
  // Copying and printing a tree recurse, so depth has to be refused at the door.
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kDeepestNesting) throw DataError("the JSON is nested too deeply");
    // The parser would drop the part it has just read if this returned false.
    return true;
  };
  try {
    // A DataError from limitDepth is not a Json::exception, so it passes the handler below with
    // its own message.
    return Json::parse(text, limitDepth);
  } catch (const Json::exception&) {
    // The parser's own message quotes the text, which may hold a secret.
    throw DataError("the text is not valid JSON");
  }
}

namespace Detail {

void ParseInto(Value target, std::string_view text) {
  ReadContext context;
  // The text is parsed in full before reading starts, so text that is not JSON leaves the target
  // unchanged.
  ReadValue(target, ParseJson(text), context);
}

std::string Serialize(Value source) {
  Json json;
  WriteValue(source, json);
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Returns false for data that is not a text. Stored data may hold a name that no longer belongs to
// any class, while content must name a known kind of the base.
bool ReadTypeName(std::string& name, const std::type_info& base, const Json& json, ReadContext& context) {
  if (!json.is_string()) return false;
  name = json.get<std::string>();
  const TypeInfo* type = TypeInfo::Find(name);
  if (context.IsContent() && !(type && type->Is(base))) ExpectedKindOf(base, json);
  return true;
}

}  // namespace Detail
}  // namespace Orvane
