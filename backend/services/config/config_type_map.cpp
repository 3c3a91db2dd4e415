#include "backend/services/config/config_type_map.h"

#include <nlohmann/json.hpp>

#include "backend/foundation/mapper/type_converter.h"
#include "backend/services/config/config_service.h"
#include "engine/core/log.h"

namespace Orvane::Backend {

namespace {

using Kind = Shape::Simple::Kind;

bool IsMapped(const Member& member) {
  const auto* shape = member.Type().As<Shape::Simple>();
  return shape && shape->kind != Kind::Enum && member.IsWritable() && !member.HasMark(kNotRemote) &&
         member.owner->Is<IRemoteConfig>();
}

Scalar Convert(const Sdk::ConfigValue& value, Kind kind) {
  if (kind == Kind::Bool) return value.BooleanValue();
  if (kind == Kind::Integer) return value.LongValue();
  if (kind == Kind::Real) return value.DoubleValue();
  return value.StringValue();
}

}  // namespace

ConfigTypeMap::ConfigTypeMap(IRemoteConfig& target) : target(&target), instance(InstanceOf(target)) {
  for (const Member* member : instance.type->Members()) {
    if (IsMapped(*member)) members.push_back(member);
  }
}

void ConfigTypeMap::Read(Json& values) const {
  for (const Member* member : members) {
    member->Read(instance, [&](Value value) { values[KeyOf(*member)] = TypeConverter::ToJSONValue(value); });
  }
}

void ConfigTypeMap::Write(const Sdk::IRemoteConfigClient& client) const {
  if (!target) return;
  bool changed = false;
  for (const Member* member : members) {
    try {
      changed |= Set(*member, client.GetValue(KeyOf(*member)));
    } catch (const std::exception& error) {
      Log::Warning("Exception while trying to assign config value to {0}.{1}: {2}", TargetType().Name(), member->name,
                   error.what());
    }
  }
  if (changed) target->Notify();
}

std::string ConfigTypeMap::KeyOf(const Member& member) const { return TargetType().Name() + "__" + member.name; }

bool ConfigTypeMap::Set(const Member& member, const Sdk::ConfigValue& value) const {
  // Compared in the member's own type, or 1.1 would differ from a float's 1.1 at every refresh.
  const Shape::Simple& shape = *member.Type().As<Shape::Simple>();
  const AnyValue narrowed = member.Type().Make();
  shape.set(narrowed.Get().address, Convert(value, shape.kind));
  const Scalar wanted = shape.get(narrowed.Get().address);

  bool differs = false;
  member.Read(instance, [&](Value current) { differs = shape.get(current.address) != wanted; });
  if (differs) member.Modify(instance, [&](Value current) { shape.set(current.address, wanted); });
  return differs;
}

}  // namespace Orvane::Backend
