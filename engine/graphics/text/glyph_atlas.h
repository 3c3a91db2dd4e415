// The glyphs in use, rasterised once each and packed into square pages of coverage. A system of the world; it needs no
// window, and whoever shows it copies the rows that are new. Once a scene has settled, the glyphs that have been
// painted since it loaded are packed anew, without being rasterised again, and those of the scenes before it let go.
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
    // For each slot, the count of scenes loaded when it was last painted.
    std::vector<int> paintedIn;
  };

  explicit GlyphAtlas(World& world);

  // The size to rasterise at for text that is this many pixels on the screen. The sizes are few, so that a growing
  // label soon has them all, and larger than asked for, so that glyphs stay sharp between pixels.
  static int RasterSize(float screenSize);

  // `outline` is a fraction of the font size.
  const Entry& Find(const Font& font, std::uint32_t glyph, int rasterSize, float outline);
  const std::vector<Page>& Pages() const { return pages; }
  // As it is painted, which keeps it through the next packing.
  void Painted(const Entry& entry);

  // Between frames: once the scene has settled, packs what it has painted, if that frees rows, which ends the
  // generation.
  void CompactIfSettled();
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
  // The glyphs painted since the scene loaded, and no others, packed tallest first. False, with nothing changed, if
  // that would not free a step of rows.
  bool Compact();

  World& world;
  std::map<Key, Entry> entries;
  // Tells a font from a later one at the same address.
  std::map<const Font*, LifeToken> fonts;
  std::vector<Page> pages;
  std::vector<Shelf> shelves;
  int generation = 0;
  // What the first frame of this generation needed; none until it has been painted.
  std::size_t pagesNeeded = 0;
  // Scenes loaded so far.
  int scenes = 0;
  // The frame at which the scene will have settled; none once it has been packed.
  std::int64_t settledAt = 0;
};

}  // namespace Orvane
