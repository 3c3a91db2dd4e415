/*
 * Reads a member path out of live objects by means of their type descriptions. Read picks the
 * source, GetMember uses up one name, and Follow looks through wrappers and goes back to GetMember
 * for the next, until no names are left. An absent value ends the walk quietly, while an unknown
 * name goes to the log; both give the empty ConditionValue.
 */
#include "backend/services/placements/conditions/condition_state.h"

#include "backend/services/placements/placement_handler.h"
#include "engine/core/log.h"
#include "engine/core/types/type.h"

namespace Orvane::Backend {

ORVANE_TYPE(ConditionState);
void ConditionState::Describe(Type<ConditionState>& type) {
  type.Constructor<std::vector<Handle<IPlacementDataSource>>>();
}

ConditionState::ConditionState(const std::vector<Handle<IPlacementDataSource>>& bound) {
  for (const auto& source : bound) {
    const std::string& name = InstanceOf(*source).type->Name();
    // emplace leaves an existing entry alone and says so, which shows up the duplicate.
    if (!sources.emplace(name, source).second) {
      throw std::invalid_argument(fmt::format("Two placement data sources are named '{}'", name));
    }
  }
}

ConditionValue ConditionState::Read(const std::string& source, std::span<const std::string> members) {
  const auto found = sources.find(source);
  if (found != sources.end()) return GetMember(InstanceOf(*found->second), members);
  Log::Error("Could not find data source '{0}'", source);
  return {};
}

ConditionValue ConditionState::GetMember(Instance target, std::span<const std::string> members) {
  if (!target) return {};
  // The path ended on an object, which is present but has no simple value.
  if (members.empty()) return OpaqueValue();
  const Member* member = target.type->FindMember(members.front());
  if (!member) return Missing(target.type->Name(), members.front());

  // A property's value lasts only for the visit, so the rest of the way is gone inside it.
  ConditionValue result;
  // For MaxPlayed and Level, this reads MaxPlayed and hands Follow the rest, Level.
  member->Read(target, [&](Value value) { result = Follow(value, members.subspan(1)); });
  return result;
}

ConditionValue ConditionState::Follow(Value value, std::span<const std::string> members) {
  const ValueType& type = *value.type;
  // An optional uses up no name: its content is followed with the same members.
  if (const auto* optional = type.As<Shape::Optional>()) {
    void* held = optional->get(value.address);
    return held ? Follow({held, &optional->element()}, members) : ConditionValue();
  }
  if (const auto* record = type.As<Shape::Record>()) return GetMember({value.address, &record->info()}, members);
  if (const auto* shared = type.As<Shape::Shared>()) return GetMember(shared->get(value.address), members);
  if (const auto* reference = type.As<Shape::Reference>()) {
    const Object* object = reference->get(value.address);
    return object ? GetMember(InstanceOfObject(*object), members) : ConditionValue();
  }

  // Whatever gets here has no members, so a leftover name, as in Coins.Amount on an integer, is an
  // error.
  if (!members.empty()) return Missing(NameOf(type.id), members.front());
  const auto* simple = type.As<Shape::Simple>();
  if (!simple) return OpaqueValue();
  return std::visit([](auto plain) { return ConditionValue(std::move(plain)); }, simple->get(value.address));
}

ConditionValue ConditionState::Missing(const std::string& typeName, const std::string& member) {
  if (reported.emplace(typeName, member).second)
    Log::Error("Type '{0}' has no member property '{1}'", typeName, member);
  return {};
}

}  // namespace Orvane::Backend
