// Sets a text in lines. Knows the tags <b>, <color=#RRGGBB[AA]>, <size=N>, <size=N%> with their closing forms, and
// <sprite=N>; anything else in angle brackets is shown as it stands. Lengths are layout pixels.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/types/enum.h"
#include "engine/graphics/text/text_style.h"

namespace Orvane {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ORVANE_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

struct TextRequest {
  bool operator==(const TextRequest&) const = default;

  std::string text;
  std::shared_ptr<TextStyle> style;
  float size = 0;
  // A side of no length sets no limit: the text is aligned on that line.
  Rect area;
  TextAlign align = TextAlign::Center;
  bool wrap = false;
  // Makes the text smaller until it fits the area.
  bool shrink = false;
  bool richText = true;
};

struct TextLayout {
  struct Glyph {
    // Null for an inline sprite, whose number is the index.
    const Font* font;
    std::uint32_t index;
    // On the baseline.
    Vec2 pen;
    float size;
    float advance;
    std::optional<Color> color;
  };

  // Where an inline sprite goes.
  static Rect SpriteArea(const Glyph& glyph, const TextStyle& style);

  std::vector<Glyph> glyphs;
  // Before each shown character and after the last, at the middle of the line.
  std::vector<Vec2> carets;
  Rect bounds;
  // After shrinking.
  float size = 0;
};

// Empty without a style or a font.
TextLayout LayOutText(const TextRequest& request);

}  // namespace Orvane
