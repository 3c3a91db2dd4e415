// Texts with numbered holes, as designers write them: "{0}", "{1:00}", "{0:N0}", "{0,-8:F2}", "{{" for a brace.
// Number formats are N, F, P, D and X with optional digits, or a picture of 0, #, "," and "." with text round it.
// The result never depends on the locale. Texts that only programmers write use fmt instead.
#pragma once

#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace Orvane {

class FormatError : public std::invalid_argument {
 public:
  using invalid_argument::invalid_argument;
};

struct FormatArgument {
  template <std::integral T>
  FormatArgument(T number) : value(static_cast<std::int64_t>(number)) {}
  FormatArgument(bool flag) : value(flag ? "True" : "False") {}
  FormatArgument(float number) : value(number) {}
  FormatArgument(double number) : value(number) {}
  FormatArgument(std::string text) : value(std::move(text)) {}
  FormatArgument(std::string_view text) : value(std::string(text)) {}
  FormatArgument(const char* text) : value(text) {}

  std::variant<std::string, std::int64_t, float, double> value;
};

// One value in one number format, such as "N0". A text ignores the format.
std::string FormatValue(const FormatArgument& argument, std::string_view format = {});

// Throws FormatError for an unbalanced brace or a hole without an argument.
std::string FormatAll(std::string_view format, std::span<const FormatArgument> arguments);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::initializer_list<FormatArgument> arguments{FormatArgument(args)...};
  return FormatAll(format, arguments);
}

// Turns \n, \t, \r, \xHH and \uHHHH into their characters; a backslash before anything else is dropped.
std::string Unescape(std::string_view text);

}  // namespace Orvane
