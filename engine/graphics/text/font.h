// A typeface. Its file is OpenType or TrueType, opened at first use; one that cannot be opened throws.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/asset.h"

namespace Orvane {

// Lengths are fractions of the font size.
struct ShapedGlyph {
  std::uint32_t index;
  // The first character that it stands for; a ligature stands for several.
  int character;
  float advance;
  float offsetX, offsetY;
};

// Coverage, row by row from the top. `left` and `top` lead from the pen to the first pixel, with y up.
struct GlyphBitmap {
  int left = 0, top = 0, width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
};

class Font : public FileAsset {
 public:
  static void Describe(Type<Font>& type);

  // With the font's kerning and ligatures.
  std::vector<ShapedGlyph> Shape(std::u32string_view characters) const;
  float CapHeight() const;
  // Grown on every side by `outline` pixels, with round corners.
  GlyphBitmap Rasterize(std::uint32_t glyph, int pixelSize, float outline) const;

 private:
  struct Face;
  Face& Opened() const;

  mutable std::shared_ptr<Face> face;
};

}  // namespace Orvane
