/*
 * Fills numbered holes in a text and formats numbers without a locale. FormatAll() copies the
 * plain text and hands the inside of each hole to FormatHole(), which finds the argument, calls
 * FormatValue() and pads the result. FormatValue() chooses between a letter format and a picture;
 * apart from X, both split the number with Digits, which does the rounding, and join it again with
 * Text(). Unescape() is separate and knows nothing of holes.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace Orvane {
namespace {

using Number = decltype(FormatArgument::value);

// A number's digits, rounded half away from zero as players expect.
struct Digits {
  Digits(const Number& number, int decimals) {
    if (const auto* integer = std::get_if<std::int64_t>(&number)) {
      negative = *integer < 0;
      // Dropping the sign from the text, rather than negating the number, also works for the
      // lowest 64-bit integer, which has no positive counterpart.
      whole = std::to_string(*integer).substr(negative);
      fraction.assign(decimals, '0');
      return;
    }
    const double real = std::holds_alternative<float>(number) ? std::get<float>(number) : std::get<double>(number);
    // Scales so that the wanted decimals become whole digits, then rounds once. The width of
    // decimals + 1 keeps a digit before the point: 0.5 with two decimals is 50, printed as "050"
    // and split into "0" and "50".
    const double scaled = std::round(std::abs(real) * std::pow(10, decimals));
    const std::string all = fmt::format("{:0{}.0f}", scaled, decimals + 1);
    // What rounds to zero loses its sign, so -0.001 with two decimals is "0.00".
    negative = real < 0 && scaled != 0;
    whole = all.substr(0, all.size() - decimals);
    fraction = all.substr(whole.size());
  }

  // The min() keeps the unsigned subtraction from wrapping when the number is already wide enough.
  void PadTo(std::size_t width) { whole.insert(0, width - std::min(width, whole.size()), '0'); }

  std::string Text(bool grouped) const {
    std::string text = whole;
    // Works from the right, so that an inserted comma does not shift the places still to come:
    // 1234567 gets one at 4, then at 1. `at` must be signed, since it falls below zero.
    for (auto at = std::ssize(text) - 3; grouped && at > 0; at -= 3) text.insert(at, ",");
    return (negative ? "-" : "") + text + (fraction.empty() ? "" : ".") + fraction;
  }

  bool negative = false;
  std::string whole;
  std::string fraction;
};

std::string FormatPicture(const Number& number, std::string_view format) {
  const auto first = format.find_first_of("0#");
  if (first == std::string_view::npos) return std::string(format);
  const auto end = format.find_last_of("0#") + 1;
  const std::string_view picture = format.substr(first, end - first);
  const std::string_view whole = picture.substr(0, picture.find('.'));
  // Without a point, `whole` is the entire picture and whole.size() + 1 lies past its end; min()
  // makes the fraction empty instead of letting substr() throw.
  const std::string_view fraction = picture.substr(std::min(picture.size(), whole.size() + 1));

  // Rounds to as many decimals as the picture has places, then drops trailing zeros that stand
  // under a #. For 1234.5 in "#,##0.0#" the fraction "50" becomes "5", and the result is
  // "1,234.5".
  Digits digits(number, static_cast<int>(fraction.size()));
  while (digits.fraction.ends_with('0') && fraction[digits.fraction.size() - 1] == '#') digits.fraction.pop_back();
  // A lone zero shows only if the picture has a 0 before the point: 0.5 is ".5" in "#.0" and "0.5"
  // in "0.0".
  if (digits.whole == "0") digits.whole.clear();
  digits.PadTo(std::ranges::count(whole, '0'));
  return fmt::format("{}{}{}", format.substr(0, first), digits.Text(whole.find(',') != std::string_view::npos),
                     format.substr(end));
}

Number AsPercent(const Number& number) {
  if (const auto* integer = std::get_if<std::int64_t>(&number)) return 100.0 * static_cast<double>(*integer);
  return 100.0 * (std::holds_alternative<float>(number) ? std::get<float>(number) : std::get<double>(number));
}

std::string FormatHole(std::string_view hole, std::span<const FormatArgument> arguments) {
  // A missing colon or comma counts as standing at the end. A comma after the colon belongs to the
  // format, so "0:#,##0" has no width, while "0,-8:F2" gives index 0, width -8 and format "F2".
  const auto colon = std::min(hole.find(':'), hole.size());
  const auto comma = std::min(hole.find(','), colon);
  const auto index = ParseNumber<std::size_t>(Trim(hole.substr(0, comma)));
  const auto width = comma < colon ? ParseNumber<std::int16_t>(Trim(hole.substr(comma + 1, colon - comma - 1))) : 0;
  if (!index || !width || *index >= arguments.size()) throw FormatError(fmt::format("Nothing fills {{{}}}", hole));

  const std::string text = FormatValue(arguments[*index], hole.substr(std::min(colon + 1, hole.size())));
  if (*width == 0) return text;
  // A negative width aligns to the left, a positive one to the right. Longer text is not cut.
  return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

}  // namespace

std::string FormatValue(const FormatArgument& argument, std::string_view format) {
  const Number& value = argument.value;
  if (format.empty() || std::holds_alternative<std::string>(value)) {
    return std::visit([](const auto& plain) { return fmt::to_string(plain); }, value);
  }
  // A letter format is one character with nothing or a number after it; anything else, such as
  // "#,##0", is a picture. "00" also passes for a character and a number, and reaches its picture
  // through the default case.
  const std::optional<int> precision = ParseNumber<std::uint8_t>(format.substr(1));
  if (format.size() > 1 && !precision) return FormatPicture(value, format);

  switch (std::toupper(static_cast<unsigned char>(format[0]))) {
    case 'N':
      return Digits(value, precision.value_or(2)).Text(true);
    case 'F':
      return Digits(value, precision.value_or(2)).Text(false);
    case 'P':
      return Digits(AsPercent(value), precision.value_or(2)).Text(true) + "%";
    case 'D':
      // D is a picture of zeros, at least one so that 0 still prints: D3 turns 7 into "007".
      return FormatPicture(value, std::string(std::max(1, precision.value_or(1)), '0'));
    case 'X':
      if (!std::holds_alternative<std::int64_t>(value)) throw FormatError("Only integers have a hexadecimal form");
      return fmt::format(fmt::runtime(format[0] == 'x' ? "{:0{}x}" : "{:0{}X}"), std::get<std::int64_t>(value),
                         precision.value_or(1));
    default:
      return FormatPicture(value, format);
  }
}

std::string FormatAll(std::string_view format, std::span<const FormatArgument> arguments) {
  std::string result;
  for (std::string_view rest = format; !rest.empty();) {
    const char next = rest.front();
    const bool isBrace = next == '{' || next == '}';
    // A doubled brace yields one and is tested before a hole, so "{{{0}}}" gives a brace, the
    // argument and a brace.
    if (!isBrace || rest.substr(1).starts_with(next)) {
      result += next;
      rest.remove_prefix(isBrace ? 2 : 1);
      continue;
    }
    const auto close = rest.find('}');
    if (next == '}' || close == std::string_view::npos)
      throw FormatError(fmt::format("Unbalanced brace in \"{}\"", format));
    result += FormatHole(rest.substr(1, close - 1), arguments);
    rest.remove_prefix(close + 1);
  }
  return result;
}

std::string Unescape(std::string_view text) {
  std::string result;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '\\' || at + 1 == text.size()) {
      result += text[at];
      continue;
    }
    const char kind = text[++at];
    const std::size_t length = kind == 'u' ? 4 : kind == 'x' ? 2 : 0;
    const std::string_view hex = text.substr(at + 1, length);
    std::uint32_t code = 0;
    // All 2 or 4 digits must be there. In \x4G the parse stops early, so only the backslash goes
    // and "x4G" remains.
    if (length && std::from_chars(hex.data(), hex.data() + hex.size(), code, 16).ptr == hex.data() + length) {
      result += EncodeUtf8(std::u32string(1, code));
      at += length;
    } else {
      result += kind == 'n' ? '\n' : kind == 't' ? '\t' : kind == 'r' ? '\r' : kind;
    }
  }
  return result;
}

}  // namespace Orvane
