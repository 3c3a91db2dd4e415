/*
 * Splits, trims, replaces and encodes text byte by byte, without regard to the locale. Only the
 * UTF-8 pair works in whole characters, turning bytes into code points and back. The other
 * functions leave multi-byte characters whole, as long as their separators and patterns are valid
 * UTF-8 themselves.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <bit>

#include <fmt/format.h>

namespace Orvane {

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starts with one piece, so "" gives one empty piece and "a,,b" gives "a", "" and "b".
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  // For a text of blanks alone, nothing is left and npos + 1 wraps to 0, which gives an empty
  // view.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty pattern would match at 0 for ever, so it leaves the text unchanged. Inserted text is
  // not searched again: "aaa" with "aa" replaced by "a" gives "aa".
  for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return result;
}

std::u32string DecodeUtf8(std::string_view text) {
  const auto continues = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
  std::u32string characters;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones give the sequence's length: 0 for ASCII, 1 for a stray continuation byte, 2
    // to 4 for a lead byte.
    const std::size_t length = std::countl_one(lead);
    if (length < 2 || length > 4 || length > text.size() ||
        !std::ranges::all_of(text.substr(1, length - 1), continues)) {
      characters += length == 0 ? lead : U'\uFFFD';
      // Skips just one byte, so a valid character right after a broken one is still read.
      text.remove_prefix(1);
      continue;
    }
    // For C3 A9 the mask is 1F, leaving 3; then 3 << 6 | 29 gives E9, all in hexadecimal.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) code = code << 6 | (byte & 0x3F);
    characters += code;
    text.remove_prefix(length);
  }
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t code : characters) {
    const int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    // U+20AC has a tail of 2: the low byte of FF80 >> 2 is E0, and with the top bits 2 it makes
    // E2, followed by 82 and AC.
    text += static_cast<char>(tail == 0 ? code : (0xFF80 >> tail) | (code >> (6 * tail)));
    for (int i = tail - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
  }
  return text;
}

std::string PercentEncode(std::string_view text) {
  std::string result;
  for (const char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       std::string_view("-_.~").find(c) != std::string_view::npos;
    // Works on bytes, so U+00E9 in UTF-8 becomes %C3%A9.
    result += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return result;
}

}  // namespace Orvane
