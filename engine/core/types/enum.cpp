/*
 * Translates between an enum's names and values through a list of pairs, where the first match
 * wins.
 */
#include "engine/core/types/enum.h"

#include <algorithm>

#include "engine/core/text.h"

namespace Orvane {

std::string EnumNames::NameOf(std::int64_t value) const {
  const auto found = std::ranges::find(entries, value, &Entry::second);
  // A value without a name is written as its number.
  return found != entries.end() ? found->first : std::to_string(value);
}

std::optional<std::int64_t> EnumNames::ValueOf(std::string_view name) const {
  const auto found = std::ranges::find(entries, name, &Entry::first);
  return found != entries.end() ? std::optional(found->second) : std::nullopt;
}

void EnumNames::Add(std::string_view& names, std::int64_t value) {
  const std::string_view first = names.substr(0, names.find(','));
  entries.emplace_back(Trim(first), value);
  // The last name has no comma after it, hence the min. "Red, Green" yields "Red" and leaves "
  // Green", whose blank Trim() removes on the next call.
  names.remove_prefix(std::min(names.size(), first.size() + 1));
}

}  // namespace Orvane
