/*
 * Cuts a text into runs of letters and digits once, so that later comparisons only walk the
 * finished runs.
 */
#include "game/model/utility/numeric_string_comparer.h"

#include "engine/core/text.h"

namespace Orvane::Solitaire {
namespace {

constexpr std::string_view kDigits = "0123456789";

std::string TakePrefix(std::string_view& text, std::size_t length) {
  std::string prefix(text.substr(0, length));
  text.remove_prefix(prefix.size());
  return prefix;
}

}  // namespace

NumericStringComparer::NumericStringComparer(std::string_view value) {
  // "Level 10b" gives {"level ", "Level ", 10} and {"b", "b", -1}. With no digit left the search
  // gives npos, which TakePrefix clips to the rest.
  while (!value.empty()) {
    const std::string text = TakePrefix(value, value.find_first_of(kDigits));
    const std::string digits = TakePrefix(value, value.find_first_not_of(kDigits));
    runs.push_back({ToLower(text), text, digits.empty() ? kNoNumber : std::stoi(digits)});
  }
}

int NumericStringComparer::CompareTo(const NumericStringComparer& other) const {
  // The first run that differs decides, and within it the spelling comes before the number: "Level
  // 2" sorts before "level 1".
  const auto order = runs <=> other.runs;
  return (order > 0) - (order < 0);
}

}  // namespace Orvane::Solitaire
