/*
 * Reads a stored text as a boolean, an integer or a floating-point number at the moment of asking.
 * Text that does not fit ends in Refuse(), whose exception quotes it.
 */
#include "sdk/remote_config.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/text.h"

namespace Orvane::Sdk {
namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view type) {
  throw std::invalid_argument(fmt::format("'{}' is not {}", text, type));
}

}  // namespace

bool ConfigValue::BooleanValue() const {
  const std::string word = ToLower(text);
  if (word == "true" || word == "1") return true;
  if (word == "false" || word == "0" || word.empty()) return false;
  Refuse(text, "true or false");
}

std::int64_t ConfigValue::LongValue() const {
  if (const auto number = ParseNumber<std::int64_t>(text)) return *number;
  // 18446744073709551615 comes out as -1.
  if (const auto large = ParseNumber<std::uint64_t>(text)) return static_cast<std::int64_t>(*large);
  const double number = DoubleValue();
  // Text such as "1e3" gets here and gives 1000, while "1.5" is refused. The bound keeps the cast
  // below defined, and NaN fails the first test because it differs from itself.
  if (number != std::trunc(number) || std::abs(number) >= 0x1p63) Refuse(text, "a whole number");
  return static_cast<std::int64_t>(number);
}

double ConfigValue::DoubleValue() const {
  if (text.empty()) return 0;
  if (const auto number = ParseNumber<double>(text)) return *number;
  Refuse(text, "a number");
}

}  // namespace Orvane::Sdk
