/*
 * Splits dotted text into numbers, joins them again, and orders two versions part by part.
 */
#include "backend/foundation/utility/version.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <fmt/format.h>

namespace Orvane::Backend {

std::vector<int> Version::Parse(std::string_view text) {
  std::vector<int> parts;
  // Unsigned, so that an absurdly long part wraps.
  std::optional<std::uint32_t> part;
  for (const char character : text) {
    // A dot closes the current part and empties it for the next, so "1..2" gives 1, 0, 2.
    if (character == '.') parts.push_back(static_cast<int>(std::exchange(part, {}).value_or(0)));
    if (character >= '0' && character <= '9') part = part.value_or(0) * 10 + (character - '0');
  }
  // Text that ends in a dot adds nothing here: "1." gives just 1, and empty text gives no parts.
  if (part) parts.push_back(static_cast<int>(*part));
  return parts;
}

std::string Version::ToString() const { return fmt::to_string(fmt::join(parts, ".")); }

std::weak_ordering Version::operator<=>(const Version& other) const {
  // Parts compare as numbers, so 1.10 comes after 1.9.
  for (std::size_t i = 0; i < std::max(parts.size(), other.parts.size()); ++i) {
    const int mine = i < parts.size() ? parts[i] : 0;
    const int theirs = i < other.parts.size() ? other.parts[i] : 0;
    if (mine != theirs) return mine <=> theirs;
  }
  return std::weak_ordering::equivalent;
}

}  // namespace Orvane::Backend
