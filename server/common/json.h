// Reading JSON that came from outside. Players write their own records, so what is stored is no more to be trusted
// than a request's body.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Orvane::Server {

using Json = nlohmann::json;

// Both throw a Refusal for text that is malformed or nested too deeply.
Json ParseJson(std::string_view text);
Json ParseObject(std::string_view text);

// Null when the member is missing, or the value is no object.
const Json& Member(const Json& object, std::string_view key);

// Nothing for any other type, a fraction, or a number beyond 64 signed bits.
std::optional<std::int64_t> AsInteger(const Json& value);

// A count or position as a player types it into a path: only decimal digits, without a sign or blanks. Nothing for
// any other text, or for more than 18 digits.
std::optional<std::int64_t> AsIndex(std::string_view text);

// Both throw a Refusal when the member is missing or of another type.
std::int64_t RequireInteger(const Json& object, std::string_view key);
std::string RequireText(const Json& object, std::string_view key);

}  // namespace Orvane::Server
