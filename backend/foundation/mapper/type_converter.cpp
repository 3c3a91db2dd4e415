/*
 * Converts single plain values between typed memory and JSON, and dictionary keys from their text.
 * The type's shape supplies the getter, the setter and the kind, which decides what data is
 * accepted. Data that does not fit ends in a DataError before the target is set.
 */
#include "backend/foundation/mapper/type_converter.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "engine/core/types/serialization.h"

namespace Orvane::Backend::TypeConverter {

namespace {

using Kind = Shape::Simple::Kind;

std::optional<Scalar> ScalarOf(const Json& data, Kind kind) {
  if (kind == Kind::Bool && data.is_boolean()) return data.get<bool>();
  if (kind == Kind::Text && data.is_string()) return data.get<std::string>();
  // Unsigned numbers pass this test too, and those beyond the signed maximum wrap:
  // 18446744073709551615 becomes -1.
  if ((kind == Kind::Integer || kind == Kind::Enum) && data.is_number_integer()) return data.get<std::int64_t>();
  return std::nullopt;
}

std::optional<Scalar> ParseKeyNumber(std::string_view text, const Shape::Simple& shape) {
  text = Trim(text);
  // "+5" reads as 5, but "+-5" keeps its plus, or it would pass for -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  if (shape.kind == Kind::Real) return ParseNumber<double>(text);

  const auto number = ParseNumber<std::int64_t>(text);
  if (shape.kind == Kind::Enum || shape.bits == 64) {
    // The upper half of the unsigned range is written as negative numbers, and read in either form.
    const auto large = shape.isSigned ? std::nullopt : ParseNumber<std::uint64_t>(text);
    return large ? static_cast<std::int64_t>(*large) : number;
  }
  // For 8 bits the range is 256: -128 to 127 signed, 0 to 255 unsigned. Types of 64 bits have to
  // leave above, since shifting by the full width is undefined.
  const std::int64_t range = std::int64_t{1} << shape.bits;
  const std::int64_t lowest = shape.isSigned ? -range / 2 : 0;
  return number && *number >= lowest && *number < lowest + range ? number : std::nullopt;
}

}  // namespace

bool IsPlainData(const ValueType& type) { return type.As<Shape::Simple>() != nullptr; }

Json ToJSONValue(Value value) {
  if (!value.type || !IsPlainData(*value.type)) return nullptr;
  return std::visit([](const auto& plain) { return Json(plain); }, value.type->As<Shape::Simple>()->get(value.address));
}

void FromJSONValue(const Json& data, Value target) {
  const auto* shape = target.type->As<Shape::Simple>();
  if (!shape || data.is_null()) return target.type->reset(target.address);
  // Reals branch off here because ScalarOf() has no case for them.
  if (shape->kind == Kind::Real && data.is_number()) {
    ReadContext storedData;
    return ReadValue(target, data, storedData);
  }
  const auto scalar = ScalarOf(data, shape->kind);
  if (!scalar) {
    // The library's type_name() says "number" for integers and reals alike, which would not
    // explain why 5.0 was refused for an integer.
    throw DataError(fmt::format("Cannot cast a {} to {}", data.is_number_float() ? "real number" : data.type_name(),
                                NameOf(target.type->id)));
  }
  shape->set(target.address, *scalar);
}

Scalar FromJSONString(std::string_view text, const ValueType& type) {
  // The type must be plain; std::get throws std::bad_variant_access otherwise.
  const auto& shape = std::get<Shape::Simple>(type.shape);
  if (shape.kind == Kind::Text) return std::string(text);
  if (shape.kind == Kind::Bool) return text != "0";
  const auto number = ParseKeyNumber(text, shape);
  if (!number) throw DataError(fmt::format("'{}' is not a valid {}", text, NameOf(type.id)));
  return *number;
}

}  // namespace Orvane::Backend::TypeConverter
