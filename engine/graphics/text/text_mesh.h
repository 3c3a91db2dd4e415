// The quads of a laid-out text. They are kept until the layout changes or the text needs glyphs of another size.
#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/text/glyph_atlas.h"
#include "engine/graphics/text/text_layout.h"

namespace Orvane {

class Painter;

class TextMesh {
 public:
  struct Colors {
    Color tint;
    // In place of the style's.
    std::optional<Color> fill;
    std::optional<Color> outline;
  };

  void Invalidate() { rasterSize = 0; }
  // All shadows, then all outlines, then the letters, so that no outline cuts into a neighbour.
  void Draw(Painter& painter, GlyphAtlas& atlas, const TextLayout& layout, const TextStyle& style,
            const Colors& colors);

 private:
  struct Letter {
    GlyphAtlas::Entry fill, outline;
    float baseline, capHeight;
    std::optional<Color> color;
  };

  void Build(GlyphAtlas& atlas, const TextLayout& layout, const TextStyle& style, float magnification);
  static void DrawGradient(Painter& painter, const Letter& letter, const std::vector<Color>& stops, const Color& tint);

  std::vector<Letter> letters;
  int rasterSize = 0;
  int generation = 0;
};

}  // namespace Orvane
