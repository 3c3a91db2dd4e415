/*
 * Splits a tagged text into characters, each with the format in force where it stands. The parser
 * eats the text from the front: Obey either acts on a tag, which then vanishes, or refuses it, and
 * that stretch is kept as plain characters. Bold, scale and colour have a stack each, so tags of
 * different kinds may overlap and close in any order.
 */
#include "engine/graphics/text/rich_text.h"

#include "engine/core/text.h"

namespace Orvane {
namespace {

constexpr char32_t kObjectCharacter = U'\uFFFC';

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // All the digits have to be read, so #12345G is refused and its tag stays visible.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Without an alpha the colour is opaque: #FF8000 becomes FF8000FF.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::optional<float> ParseScale(std::string_view text, float size) {
  const bool percent = text.ends_with('%');
  // At size 40, both 60 and 150% give 1.5; the flag counts as the one character to cut off.
  const auto number = ParseNumber<int>(text.substr(0, text.size() - percent));
  if (!number || *number <= 0) return std::nullopt;
  return static_cast<float>(*number) / (percent ? 100 : size);
}

class Parser {
 public:
  explicit Parser(float size) : size(size) {}

  std::vector<RichCharacter> Parse(std::string_view text) {
    while (!text.empty()) {
      const std::size_t close = text.starts_with('<') ? text.find('>') : text.npos;
      const bool isTag = close != text.npos && Obey(text.substr(1, close - 1));
      // The search skips the first character, so a bracket that opens no tag is taken as text and
      // the loop still moves on.
      const std::size_t length = isTag ? close + 1 : std::min(text.find('<', 1), text.size());
      if (!isTag) {
        for (const char32_t code : DecodeUtf8(text.substr(0, length))) characters.push_back({code, Format()});
      }
      text.remove_prefix(length);
    }
    return std::move(characters);
  }

 private:
  CharacterFormat Format() const { return {bold.back(), scales.back(), colors.back(), std::nullopt}; }

  // False for what is not a tag after all.
  bool Obey(std::string_view tag) {
    if (tag == "b") return Open(bold, std::optional(true));
    if (tag == "/b") return Close(bold);
    if (tag == "/color") return Close(colors);
    if (tag == "/size") return Close(scales);
    const std::string_view value = tag.substr(tag.find('=') + 1);
    if (tag.starts_with("color=")) return Open(colors, ParseColor(value));
    if (tag.starts_with("size=")) return Open(scales, ParseScale(value, size));
    const std::optional<int> sprite = tag.starts_with("sprite=") ? ParseNumber<int>(value) : std::nullopt;
    if (!sprite) return false;
    characters.push_back({kObjectCharacter, Format()});
    characters.back().format.sprite = sprite;
    return true;
  }

  static bool Open(auto& stack, const auto& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  static bool Close(auto& stack) {
    // The default at the bottom stays, so back() has a value even after a stray closing tag.
    if (stack.size() > 1) stack.pop_back();
    return true;
  }

  float size;
  std::vector<bool> bold{false};
  std::vector<float> scales{1};
  std::vector<std::optional<Color>> colors{std::nullopt};
  std::vector<RichCharacter> characters;
};

}  // namespace

std::vector<RichCharacter> ParseRichText(std::string_view text, float size) { return Parser(size).Parse(text); }

}  // namespace Orvane
