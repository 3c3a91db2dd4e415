// The glyphs in use, rasterised once each and packed into square pages of coverage. A system of the world; it needs no
// window, and whoever shows it copies the rows that are new.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/math.h"

namespace Orvane {

class Font;
class World;

class GlyphAtlas : public Object {
 public:
  // The width of a page, and the height that it may grow to.
  static constexpr int kPageSize = 1024;

  struct Entry {
    int page = 0;
    // Round the pen, in fractions of the font size; empty for a blank.
    Rect area;
    Rect uv;
    // Where it is in the page's slots; none for a blank.
    int slot = -1;
  };

  struct Page {
    // Rows of kPageSize, as many as the glyphs have needed so far.
    int height = 0;
    std::vector<std::uint8_t> coverage;
    // The pixels of each glyph, from the top left, in the order in which they came.
    std::vector<glm::ivec4> slots;
  };

  explicit GlyphAtlas(World&) {}

  // The size to rasterise at for text that is this many pixels on the screen. The sizes are few, so that a growing
  // label soon has them all, and larger than asked for, so that glyphs stay sharp between pixels.
  static int RasterSize(float screenSize);

  // `outline` is a fraction of the font size.
  const Entry& Find(const Font& font, std::uint32_t glyph, int rasterSize, float outline);
  const std::vector<Page>& Pages() const { return pages; }

  // Between frames: starts afresh when too many pages have gathered, which ends all entries and the generation.
  void ClearIfCrowded();
  int Generation() const { return generation; }

 private:
  struct Key {
    auto operator<=>(const Key&) const = default;

    const Font* font;
    std::uint32_t glyph;
    int rasterSize;
    int outline;
  };

  // A row of the last page, for glyphs of about its height.
  struct Shelf {
    int top, height, used;
  };

  glm::ivec2 Allocate(glm::ivec2 size);
  // Makes the last page at least so many rows high.
  void Grow(int rows);

  std::map<Key, Entry> entries;
  // Tells a font from a later one at the same address.
  std::map<const Font*, LifeToken> fonts;
  std::vector<Page> pages;
  std::vector<Shelf> shelves;
  int generation = 0;
  // What the first frame of this generation needed; none until it has been painted.
  std::size_t pagesNeeded = 0;
};

}  // namespace Orvane
