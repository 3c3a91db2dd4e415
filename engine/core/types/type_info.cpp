/*
 * Keeps one TypeInfo per class in a registry and answers by name or run-time type what a class
 * derives from, which members and methods it has, and how to cast or create it. Declaring a type
 * stores only its traits. Its description is read when its lineage, members or methods are first
 * asked for, and that reads its parents' descriptions too. Members and methods work on untyped
 * addresses, so an instance is first cast to the class that declared them, along the described
 * parents.
 */
#include "engine/core/types/type_info.h"

#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_map>

#include <cxxabi.h>
#include <fmt/core.h>

#include "engine/core/text.h"

namespace Orvane {
namespace {

struct Registry {
  // Holds the types themselves. Growing an unordered_map does not move its elements, so the
  // pointers kept in the other map, in lineages and by callers stay valid.
  std::unordered_map<std::type_index, TypeInfo> byId;
  std::multimap<std::string, const TypeInfo*, std::less<>> byShortName;
};

Registry& TheRegistry() {
  // Made on first use, because ORVANE_TYPE declares types from static initialisers, whose order
  // across source files is not fixed.
  static Registry registry;
  return registry;
}

// "Orvane.Backend.Property<Orvane.Foo>" ends in "Property<Orvane.Foo>".
std::string_view LastSegment(std::string_view name) { return name.substr(name.rfind('.', name.find('<')) + 1); }

// Gives the address that the owner's member pointers need. With several bases it can differ from
// the instance's own address, so the cast is skipped only for the very same type.
void* SelfOf(Instance instance, const TypeInfo& owner) {
  void* self = instance.type == &owner ? instance.address : instance.As(owner.Id());
  if (!self) throw std::invalid_argument("The object is not a " + owner.Name());
  return self;
}

}  // namespace

std::string FullNameOf(const std::type_info& id) {
  // The demangler allocates with malloc, so the text is released with free. If it fails, the
  // mangled name is used.
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  return ReplaceAll(ReplaceAll(demangled ? demangled.get() : id.name(), "(anonymous namespace)::", ""), "::", ".");
}

// Copies the segment while the full name it points into still exists, which is until the end of
// this expression.
std::string NameOf(const std::type_info& id) { return std::string(LastSegment(FullNameOf(id))); }

Instance InstanceOfObject(const Object& object) {
  const TypeInfo* type = TypeInfo::Find(typeid(object));
  // The cast to void gives the start of the whole object, which is the address that belongs with
  // its run-time type. An undeclared class gives an empty instance.
  return type ? Instance{const_cast<void*>(dynamic_cast<const void*>(&object)), type} : Instance();
}

bool Member::HasMark(std::string_view mark) const { return std::ranges::find(marks, mark) != marks.end(); }

void Member::Read(Instance instance, Visitor visit) const { read(*this, SelfOf(instance, *owner), visit); }

// Changes the member without calling its notifier, which is left to Modify().
void Member::Fill(Instance instance, Visitor change) const {
  if (!write) throw std::invalid_argument(fmt::format("{}.{} is read-only", owner->Name(), name));
  write(*this, SelfOf(instance, *owner), change);
}

void Member::Modify(Instance instance, Visitor change) const {
  Fill(instance, change);
  if (notify) notify(*this, SelfOf(instance, *owner));
}

void Method::Invoke(Instance instance, Value argument) const {
  void* self = SelfOf(instance, *owner);
  // A type has a single description object, so comparing addresses is enough to see that no
  // conversion is needed. A method without a parameter ignores the argument.
  if (!parameter || argument.type == &parameter()) return call(*this, self, argument.address);
  // Owns the converted argument, so it has to live until the call below is over.
  const AnyValue converted = parameter().Make();
  if (!ConvertValue(converted.Get(), argument)) {
    throw std::invalid_argument(fmt::format("{}.{} needs a {}", owner->Name(), name, NameOf(parameter().id)));
  }
  call(*this, self, converted.storage.get());
}

// The member pointers lead into the descriptions of this type and its ancestors, so those lists
// must not change once the tables are filled.
struct TypeInfo::Tables {
  Description own;
  std::vector<const TypeInfo*> lineage;
  std::vector<const Member*> members;
};

TypeInfo::TypeInfo(const Traits& traits)
    : traits(traits), fullName(FullNameOf(traits.id)), name(LastSegment(fullName)) {}

// Declaring a type again returns the first entry and ignores the new traits.
const TypeInfo& TypeInfo::Declare(const Traits& traits) {
  Registry& registry = TheRegistry();
  const auto [entry, isNew] = registry.byId.try_emplace(traits.id, traits);
  if (isNew) registry.byShortName.emplace(entry->second.name, &entry->second);
  return entry->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& id) {
  const auto found = TheRegistry().byId.find(id);
  return found != TheRegistry().byId.end() ? &found->second : nullptr;
}

// Takes a full name or just its last parts, and prefers the match with the fewest dots. "Button"
// finds Orvane.Button before Orvane.Ui.Button, but gives null for Orvane.A.Button and
// Orvane.B.Button, where "A.Button" would decide.
const TypeInfo* TypeInfo::Find(std::string_view name) {
  const std::string ending = fmt::format(".{}", name);
  std::multimap<std::ptrdiff_t, const TypeInfo*> byDepth;
  for (auto [at, end] = TheRegistry().byShortName.equal_range(LastSegment(name)); at != end; ++at) {
    const std::string& full = at->second->fullName;
    if (full == name || full.ends_with(ending)) byDepth.emplace(std::ranges::count(full, '.'), at->second);
  }
  return !byDepth.empty() && byDepth.count(byDepth.begin()->first) == 1 ? byDepth.begin()->second : nullptr;
}

std::vector<const TypeInfo*> TypeInfo::Concrete(const std::type_info& base) {
  std::vector<const TypeInfo*> found;
  for (const auto& [id, type] : TheRegistry().byId) {
    if (type.CanCreate()) found.push_back(&type);
  }
  // Apart from the loop above, because reading a description can declare more types.
  std::erase_if(found, [&](const TypeInfo* type) { return !type->Is(base); });
  // The registry has no fixed order, so sorting keeps lists and messages the same from run to run.
  std::ranges::sort(found, {}, &TypeInfo::FullName);
  return found;
}

// Descriptions are read on first use, so that they can name each other and the order of start-up does not matter.
const TypeInfo::Tables& TypeInfo::Described() const {
  if (tables) return *tables;
  // Set before the description is read, so that a description which leads back to this type finds
  // the unfinished tables instead of recursing without end.
  tables = std::make_shared<Tables>();
  traits.describe(*this, tables->own);
  tables->lineage.push_back(this);
  for (const Parent& parent : tables->own.parents) {
    for (const TypeInfo* ancestor : parent.type->Lineage()) {
      // An ancestor reached again moves to the end, so it follows all the classes derived from it.
      // For D with parents B and C, both from A, the list goes from D, B, A to D, B, C, A.
      std::erase(tables->lineage, ancestor);
      tables->lineage.push_back(ancestor);
    }
  }
  for (const TypeInfo* type : tables->lineage) {
    for (const Member& member : type->Own().members) tables->members.push_back(&member);
  }
  return *tables;
}

const TypeInfo::Description& TypeInfo::Own() const { return Described().own; }
const std::vector<const TypeInfo*>& TypeInfo::Lineage() const { return Described().lineage; }
const std::vector<const Member*>& TypeInfo::Members() const { return Described().members; }

bool TypeInfo::Is(const std::type_info& other) const {
  return std::ranges::any_of(Lineage(), [&](const TypeInfo* type) { return type->Id() == other; });
}

void* TypeInfo::Cast(void* self, const std::type_info& wanted) const {
  if (Id() == wanted) return self;
  for (const Parent& parent : Own().parents) {
    // Each step adjusts the address to the parent's part of the object before searching further,
    // and the first path that arrives is taken.
    if (void* cast = parent.type->Cast(parent.cast(self), wanted)) return cast;
  }
  // Object need not be among the described parents, so it can be reached here even where Is() says
  // no.
  return wanted == typeid(Object) ? ToObject(self) : nullptr;
}

// Collects what the class or any ancestor implements, together with the ancestors of those
// interfaces, each once.
std::vector<const TypeInfo*> TypeInfo::Interfaces() const {
  std::vector<const TypeInfo*> interfaces;
  for (const TypeInfo* type : Lineage()) {
    for (const Parent& parent : type->Own().parents) {
      if (!parent.isInterface) continue;
      for (const TypeInfo* interface : parent.type->Lineage()) {
        if (std::ranges::find(interfaces, interface) == interfaces.end()) interfaces.push_back(interface);
      }
    }
  }
  return interfaces;
}

// Own members come before inherited ones, so a member hides one of the same name in a base.
const Member* TypeInfo::FindMember(std::string_view memberName) const {
  const auto found = std::ranges::find(Members(), memberName, &Member::name);
  return found != Members().end() ? *found : nullptr;
}

const Method* TypeInfo::FindMethod(std::string_view methodName) const {
  for (const TypeInfo* type : Lineage()) {
    const auto found = std::ranges::find(type->Own().methods, methodName, &Method::name);
    if (found != type->Own().methods.end()) return &*found;
  }
  return nullptr;
}

std::shared_ptr<void> TypeInfo::CreateAs(const std::type_info& wanted) const {
  if (!CanCreate()) throw std::invalid_argument(name + " cannot be created without arguments");
  const std::shared_ptr<void> object = traits.make();
  void* cast = Cast(object.get(), wanted);
  if (!cast) throw std::invalid_argument(fmt::format("{} is not a {}", name, NameOf(wanted)));
  // Shares ownership with the created object but points at its wanted part, so the last owner
  // still destroys the whole object.
  return {object, cast};
}

}  // namespace Orvane
