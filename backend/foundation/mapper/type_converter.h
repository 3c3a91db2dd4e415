// Plain values (numbers, enumerations, texts and bools) to and from the few kinds that a data tree holds: there every
// integer has 64 signed bits, every real is a double, and an enumeration is its number.
#pragma once

#include <string_view>

#include "engine/core/json.h"
#include "engine/core/types/value_type.h"

namespace Orvane::Backend::TypeConverter {

bool IsPlainData(const ValueType& type);

// Null for anything that is not plain.
Json ToJSONValue(Value value);

// Null stores the default. An integer that is too wide wraps, and one will do for a real; data of any other kind,
// such as 5.0 for an integer, throws DataError, as does a real too large for its float.
void FromJSONValue(const Json& data, Value target);

// The key of a dictionary from its text. Throws DataError for a malformed number or one out of the type's range; every
// text but "0" is true.
Scalar FromJSONString(std::string_view text, const ValueType& type);

}  // namespace Orvane::Backend::TypeConverter
