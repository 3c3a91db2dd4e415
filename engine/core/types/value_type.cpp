#include "engine/core/types/value_type.h"

#include <nlohmann/json.hpp>

#include "engine/core/asset.h"
#include "engine/core/types/type.h"

namespace Orvane {
namespace {

constexpr auto kSameObject = [](Object* object) { return object; };

// Copies one shape; both addresses hold a value of `type`.
struct Copier {
  void operator()(const Shape::Simple& simple) const { simple.set(to, simple.get(from)); }

  void operator()(const Shape::List& list) const {
    const std::size_t size = list.size(from);
    if (list.resize) list.resize(to, size);
    for (std::size_t i = 0; i < size; ++i) Copy(list.element(), list.at(to, i), list.at(from, i));
  }

  void operator()(const Shape::Map& map) const {
    type.reset(to);
    map.forEach(from, [&](const Scalar& key, void* element) { Copy(map.element(), map.at(to, key), element); });
  }

  void operator()(const Shape::Optional& optional) const {
    type.reset(to);
    if (void* value = optional.get(from)) Copy(optional.element(), optional.emplace(to), value);
  }

  void operator()(const Shape::Record& record) const {
    CopyMembers({to, &record.info()}, {from, &record.info()}, remap);
  }

  void operator()(const Shape::Shared& shared) const {
    const Instance original = shared.get(from);
    if (!original || original.type->Is<Asset>()) return shared.set(to, shared.share(from));
    shared.set(to, original.type->CreateAs(shared.info().Id()));
    CopyMembers(shared.get(to), original, remap);
  }

  void operator()(const Shape::Reference& reference) const { reference.set(to, remap(reference.get(from))); }

  void operator()(Shape::Tree) const { *static_cast<Json*>(to) = *static_cast<Json*>(from); }

  void operator()(Shape::Any) const {
    const auto& original = *static_cast<AnyValue*>(from);
    auto& copy = *static_cast<AnyValue*>(to);
    copy = original ? original.type->Make() : AnyValue();
    if (original) CopyValue(copy.Get(), original.Get(), remap);
  }

  void Copy(const ValueType& element, void* target, void* source) const {
    CopyValue({target, &element}, {source, &element}, remap);
  }

  const ValueType& type;
  void* to;
  void* from;
  Remap remap;
};

bool ConvertNumber(const Shape::Simple& target, void* address, const Scalar& scalar) {
  using enum Shape::Simple::Kind;
  const auto* integer = std::get_if<std::int64_t>(&scalar);
  const auto* real = std::get_if<double>(&scalar);
  if ((!integer && !real) || target.kind == Bool || target.kind == Text) return false;
  if (target.kind == Real) {
    target.set(address, real ? *real : static_cast<double>(*integer));
  } else {
    target.set(address, integer ? *integer : static_cast<std::int64_t>(std::llround(*real)));
  }
  return true;
}

}  // namespace

const ValueType& Detail::TreeType() {
  static const ValueType type{typeid(Json), Shape::Tree(), &MakeShared<Json>,
                              [](void* value) { *static_cast<Json*>(value) = nullptr; }};
  return type;
}

void* Instance::As(const std::type_info& wanted) const { return address ? type->Cast(address, wanted) : nullptr; }

void CopyValue(Value to, Value from, Remap remap) {
  if (to.address != from.address) std::visit(Copier{*from.type, to.address, from.address, remap}, from.type->shape);
}

void CopyValue(Value to, Value from) { CopyValue(to, from, kSameObject); }

void CopyMembers(Instance to, Instance from, Remap remap) {
  for (const Member* member : from.type->Members()) {
    if (!member->stored || !member->IsWritable()) continue;
    member->Read(from,
                 [&](Value source) { member->Fill(to, [&](Value target) { CopyValue(target, source, remap); }); });
  }
}

void CopyMembers(Instance to, Instance from) { CopyMembers(to, from, kSameObject); }

bool ConvertValue(Value to, Value from) {
  if (!from.type) return false;
  if (to.type == from.type) {
    CopyValue(to, from);
    return true;
  }
  if (to.type->As<Shape::Simple>() && from.type->As<Shape::Simple>()) {
    return ConvertNumber(*to.type->As<Shape::Simple>(), to.address, from.type->As<Shape::Simple>()->get(from.address));
  }
  if (to.type->As<Shape::Reference>() && from.type->As<Shape::Reference>()) {
    return to.type->As<Shape::Reference>()->set(to.address, from.type->As<Shape::Reference>()->get(from.address));
  }
  return false;
}

}  // namespace Orvane
