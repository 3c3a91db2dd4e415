/*
 * Parses the text of a request and picks typed values out of it. Member, AsInteger and AsIndex
 * answer null or nothing for what does not fit, while the Require functions build on them and
 * throw a BadRequest that names the key.
 */
#include "server/common/json.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/common/refusal.h"

namespace Orvane::Server {
namespace {

constexpr int kMaxDepth = 32;

// Counts nested arrays and objects: 32 within one another pass, and a 33rd fails even when empty.
// It goes no deeper than that, so its own recursion is bounded too.
bool FitsDepth(const Json& value, int depth) {
  if (!value.is_structured()) return true;
  return depth > 0 && std::ranges::all_of(value, [&](const Json& child) { return FitsDepth(child, depth - 1); });
}

}  // namespace

Json ParseJson(std::string_view text) {
  // Parsing and destroying take no stack; copying and printing do, hence the limit.
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) throw BadRequest("The request is not valid JSON.");
  if (!FitsDepth(value, kMaxDepth)) throw BadRequest("The request is nested too deeply.");
  return value;
}

Json ParseObject(std::string_view text) {
  Json value = ParseJson(text);
  if (!value.is_object()) throw BadRequest("The request must be a JSON object.");
  return value;
}

// A missing key, a stored null and a value that is not an object all give null. The reference may
// point into the object, so it must not outlive it.
const Json& Member(const Json& object, std::string_view key) {
  static const Json kNull;
  const auto found = object.find(key);
  return found == object.end() ? kNull : *found;
}

std::optional<std::int64_t> AsInteger(const Json& value) {
  constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
  if (!value.is_number_integer()) return std::nullopt;
  // A larger number, such as 9223372036854775808, would turn negative in the conversion. A
  // fraction has been refused above, and so has 3.0.
  if (value.is_number_unsigned() && value.get<std::uint64_t>() > kLargest) return std::nullopt;
  return value.get<std::int64_t>();
}

std::optional<std::int64_t> AsIndex(std::string_view text) {
  // Any 18 digits stay below 2^63, so the sum below cannot overflow. Leading zeros are accepted:
  // "007" gives 7.
  constexpr std::size_t kMostDigits = 18;
  if (text.empty() || text.size() > kMostDigits ||
      !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  std::int64_t index = 0;
  for (const char digit : text) index = index * 10 + (digit - '0');
  return index;
}

std::int64_t RequireInteger(const Json& object, std::string_view key) {
  if (const auto number = AsInteger(Member(object, key))) return *number;
  throw BadRequest(fmt::format("\"{}\" must be an integer.", key));
}

// An empty text passes, so a caller that needs one with content checks that itself, as
// Credential::Parse does.
std::string RequireText(const Json& object, std::string_view key) {
  const Json& text = Member(object, key);
  if (!text.is_string()) throw BadRequest(fmt::format("\"{}\" must be a text.", key));
  return text.get<std::string>();
}

}  // namespace Orvane::Server
