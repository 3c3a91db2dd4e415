// Takes the tags out of a text; text_layout.h lists them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Orvane {

struct CharacterFormat {
  bool operator==(const CharacterFormat&) const = default;

  bool bold = false;
  // Relative to the text's size.
  float scale = 1;
  std::optional<Color> color;
  // Set on the one character that stands for an inline sprite.
  std::optional<int> sprite;
};

struct RichCharacter {
  char32_t code;
  CharacterFormat format;
};

// `size` is what <size=N> is measured against.
std::vector<RichCharacter> ParseRichText(std::string_view text, float size);

}  // namespace Orvane
