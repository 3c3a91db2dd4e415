/*
 * Splits text into names and checks each in Append, the one place where a name from outside enters
 * a path. First and Without copy names that have already passed, so they need no check. Paths are
 * values: the public operations return a new one and leave their operands alone.
 */
#include "server/database/path.h"

#include <algorithm>
#include <ranges>

#include <nlohmann/json.hpp>

#include "server/common/json.h"
#include "server/common/refusal.h"

namespace Orvane::Server {
namespace {

constexpr std::size_t kMaxSegments = 32;
constexpr std::size_t kMaxNameBytes = 256;

bool IsUtf8(std::string_view text) {
  if (std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; })) return true;
  const Json value = text;
  // One dump drops invalid bytes and the other puts a replacement character there, so they agree
  // only when there are none: "a" followed by the byte 0xFF gives "a" in one and an extra
  // character in the other.
  return value.dump(-1, ' ', false, Json::error_handler_t::ignore) ==
         value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool IsName(std::string_view name) {
  return !name.empty() && name.size() <= kMaxNameBytes && name != "." && name != ".." &&
         std::ranges::none_of(name, [](unsigned char c) { return c < ' ' || c == '/'; }) && IsUtf8(name);
}

}  // namespace

Path::Path(std::string_view text) {
  if (text.starts_with('/')) text.remove_prefix(1);
  // Empty text gives no names and so the root, while "a//b" and "a/" hold an empty name and are
  // refused.
  for (const auto name : std::views::split(text, '/')) Append({name.begin(), name.end()});
}

Path Path::operator/(std::string_view name) const {
  Path child = *this;
  child.Append(name);
  return child;
}

Path Path::Join(const Path& below) const {
  Path joined = *this;
  for (const std::string& name : below) joined.Append(name);
  return joined;
}

Path Path::First(std::size_t count) const {
  Path first;
  first.segments.assign(begin(), begin() + std::min(count, Size()));
  return first;
}

Path Path::Without(std::size_t firstCount) const {
  Path rest;
  rest.segments.assign(begin() + std::min(firstCount, Size()), end());
  return rest;
}

bool Path::StartsWith(std::initializer_list<std::string_view> names) const {
  // The size is compared first, because std::equal reads as many segments as there are names.
  return names.size() <= Size() && std::equal(names.begin(), names.end(), begin());
}

std::string Path::Text() const {
  std::string text;
  for (const std::string& name : segments) text.append("/").append(name);
  return text;
}

void Path::Append(std::string_view name) {
  if (!IsName(name)) throw BadRequest("A path or key is not valid.");
  // Join counts as well: 20 names joined with 13 fail at the 33rd.
  if (Size() == kMaxSegments) throw BadRequest("A path is too deep.");
  segments.emplace_back(name);
}

}  // namespace Orvane::Server
