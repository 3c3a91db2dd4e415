/*
 * Keeps rasterized glyphs in pages of coverage and tells where each lies. Find() answers from the
 * entries, or rasterizes, takes room through Allocate() and copies the pixels in; Allocate() fills
 * shelves on the last page and has Grow() add rows. Painted() stamps a slot with the current scene
 * count, by which Compact() later tells what is still in use. When glyphs move or their
 * coordinates change the generation rises, so whoever holds coordinates must compare it.
 */
#include "engine/graphics/text/glyph_atlas.h"

#include <algorithm>

#include "engine/graphics/text/font.h"
#include "engine/scene/world.h"

namespace Orvane {
namespace {

constexpr std::size_t kSparePages = 2;
constexpr float kSmallestRaster = 16;
// Just under 2 to the power of 8.5, so that RasterSize() rounds it back to 362; 363 would become
// 512.
constexpr float kLargestRaster = 362;
// Small text gains most from oversampling, and large text would fill the pages with it.
constexpr float kOversampledUpTo = 48;
constexpr float kOversampling = 1.4f;
constexpr int kShelfStep = 8;
constexpr float kOutlineSteps = 1000;
// A page grows by so many rows at a time as it fills, from the first: most scenes need a fraction of a whole one, and
// the page that a whole game's text leaves is seldom whole either.
constexpr int kRowsAtATime = 128;
// Time for a scene to show its text, that of its popups apart.
constexpr int kFramesToSettle = 120;

// Slots count rows from the top, texture coordinates from the bottom: on a page of 128 rows, a
// slot at row 0 and 32 high spans 0.75 to 1.
Rect UvOf(glm::ivec4 slot, int pageHeight) {
  const Vec2 corner(slot[0], pageHeight - slot[1] - slot[3]);
  const Vec2 page(GlyphAtlas::kPageSize, pageHeight);
  return {corner / page, (corner + Vec2(slot[2], slot[3])) / page};
}

}  // namespace

int Rows(const std::vector<GlyphAtlas::Page>& pages) {
  int rows = 0;
  for (const GlyphAtlas::Page& page : pages) rows += page.height;
  return rows;
}

GlyphAtlas::GlyphAtlas(World& world) : world(world) {
  world.sceneLoaded += {this, [this](const std::string&) {
                          ++scenes;
                          settledAt = this->world.GetClock().Frame() + kFramesToSettle;
                        }};
}

// Rounds up in steps of the square root of 2, so that nearby sizes share glyphs: 20 is oversampled
// to 28 and gives 32, while 100 is past oversampling and gives 128.
int GlyphAtlas::RasterSize(float screenSize) {
  const float oversampled = std::max(screenSize, std::min(screenSize, kOversampledUpTo) * kOversampling);
  const float wanted = std::clamp(oversampled, kSmallestRaster, kLargestRaster);
  return static_cast<int>(std::lround(std::exp2(std::ceil(2 * std::log2(wanted)) / 2)));
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Font& font, std::uint32_t glyph, int rasterSize, float outline) {
  // Fonts are known by address, which a new font may take over from a dead one, so a lapsed token
  // clears the entries made under it.
  if (LifeToken& known = fonts[&font]; !known.Alive()) {
    std::erase_if(entries, [&](const auto& entry) { return entry.first.font == &font; });
    known = font.Life();
  }
  const Key key{&font, glyph, rasterSize, static_cast<int>(outline * kOutlineSteps)};
  if (const auto found = entries.find(key); found != entries.end()) return found->second;

  const auto pixels = static_cast<float>(rasterSize);
  const GlyphBitmap bitmap = font.Rasterize(glyph, rasterSize, outline * pixels);
  // With a clear border, so that filtering neither cuts the glyph nor reaches its neighbours.
  const glm::ivec2 size(bitmap.width + 2, bitmap.height + 2);
  // Blank and oversized glyphs get an entry too, which spares rasterizing them again.
  if (bitmap.pixels.empty() || size.x > kPageSize || size.y > kPageSize) return entries[key];

  // Comes before pages.back(), as it may start a new page.
  const glm::ivec2 at = Allocate(size);
  Page& page = pages.back();
  page.slots.emplace_back(at, size);
  page.paintedIn.push_back(scenes);
  for (int y = 0; y < bitmap.height; ++y) {
    std::copy_n(&bitmap.pixels[y * bitmap.width], bitmap.width, &page.coverage[(at.y + 1 + y) * kPageSize + at.x + 1]);
  }
  // The lower left corner from the pen, border included: left 2, top 20 and height 24 give (1,
  // -5).
  const Vec2 corner(bitmap.left - 1, bitmap.top - bitmap.height - 1);
  return entries[key] = {static_cast<int>(pages.size()) - 1,
                         {corner / pixels, (corner + Vec2(size)) / pixels},
                         UvOf(page.slots.back(), page.height),
                         static_cast<int>(page.slots.size()) - 1};
}

glm::ivec2 GlyphAtlas::Allocate(glm::ivec2 size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(shelves, [&](const Shelf& row) {
    // A slot 21 high asks for 24 and takes a shelf from 24 to 36 high, so that low glyphs do not
    // waste tall shelves.
    return row.height >= height && row.height <= height * 3 / 2 && row.used + size.x <= kPageSize;
  });
  if (shelf == shelves.end()) {
    int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    if (pages.empty() || top + height > kPageSize) {
      pages.emplace_back();
      shelves.clear();
      top = 0;
    }
    Grow(top + height);
    shelf = shelves.insert(shelves.end(), {top, height, 0});
  }
  return {std::exchange(shelf->used, shelf->used + size.x), shelf->top};
}

void GlyphAtlas::Grow(int rows) {
  Page& page = pages.back();
  if (rows <= page.height) return;
  // A page without rows has no coordinates to correct, so its first growth leaves the generation
  // alone.
  const bool inUse = page.height > 0;
  page.height = std::min((rows + kRowsAtATime - 1) / kRowsAtATime * kRowsAtATime, kPageSize);
  // New rows go below, where they leave the glyphs' pixels in place. Reserved first, as growing would double it.
  page.coverage.reserve(static_cast<std::size_t>(kPageSize) * page.height);
  page.coverage.resize(static_cast<std::size_t>(kPageSize) * page.height);
  if (!inUse) return;
  // A texture coordinate is a fraction of the page's height, so those on the page change, and what holds them is told.
  const int number = static_cast<int>(pages.size()) - 1;
  for (auto& [key, entry] : entries) {
    if (entry.page == number && entry.slot >= 0) entry.uv = UvOf(page.slots[entry.slot], page.height);
  }
  ++generation;
}

void GlyphAtlas::Painted(const Entry& entry) {
  // The entry may be older than a compaction or a clearing, so its place is checked first.
  if (entry.slot < 0 || entry.page >= static_cast<int>(pages.size())) return;
  std::vector<int>& painted = pages[entry.page].paintedIn;
  if (entry.slot < static_cast<int>(painted.size())) painted[entry.slot] = scenes;
}

void GlyphAtlas::CompactIfSettled() {
  if (settledAt == 0 || world.GetClock().Frame() < settledAt) return;
  settledAt = 0;
  if (Compact()) ++generation;
}

bool GlyphAtlas::Compact() {
  struct Kept {
    Key key;
    Entry entry;
  };
  std::vector<Kept> kept;
  std::map<Key, Entry> blanks;
  bool anyLeft = false;
  for (const auto& [key, entry] : entries) {
    if (entry.slot < 0) {
      blanks.emplace(key, entry);
    } else if (pages[entry.page].paintedIn[entry.slot] == scenes) {
      kept.push_back({key, entry});
    } else {
      anyLeft = true;
    }
  }
  if (!anyLeft) return false;
  const auto slotOf = [&](const Kept& glyph) { return pages[glyph.entry.page].slots[glyph.entry.slot]; };
  // Tallest first, so that shelves are filled by glyphs of like height.
  std::ranges::stable_sort(kept, std::greater(), [&](const Kept& glyph) { return slotOf(glyph)[3]; });

  std::vector<Page> old = std::exchange(pages, {});
  std::vector<Shelf> oldShelves = std::exchange(shelves, {});
  std::map<Key, Entry> oldEntries = std::exchange(entries, std::move(blanks));
  // Allocate() can raise the generation through Grow(), which must be undone if the old pages come
  // back.
  const int oldGeneration = generation;
  for (Kept& glyph : kept) {
    const glm::ivec4 from = old[glyph.entry.page].slots[glyph.entry.slot];
    const glm::ivec2 size(from[2], from[3]);
    const glm::ivec2 at = Allocate(size);
    Page& page = pages.back();
    for (int y = 0; y < size.y; ++y) {
      std::copy_n(&old[glyph.entry.page].coverage[(from[1] + y) * kPageSize + from[0]], size.x,
                  &page.coverage[(at.y + y) * kPageSize + at.x]);
    }
    page.slots.emplace_back(at, size);
    page.paintedIn.push_back(scenes);
    glyph.entry.page = static_cast<int>(pages.size()) - 1;
    glyph.entry.slot = static_cast<int>(page.slots.size()) - 1;
    entries.emplace(glyph.key, glyph.entry);
  }
  // At least kRowsAtATime rows must be saved: going from 512 to 384 is accepted, while 512 again
  // brings the old state back whole.
  if (Rows(pages) + kRowsAtATime > Rows(old)) {
    pages = std::move(old);
    shelves = std::move(oldShelves);
    entries = std::move(oldEntries);
    generation = oldGeneration;
    return false;
  }
  for (auto& [key, entry] : entries) {
    if (entry.slot >= 0) entry.uv = UvOf(pages[entry.page].slots[entry.slot], pages[entry.page].height);
  }
  return true;
}

void GlyphAtlas::ClearIfCrowded() {
  // Zero asks for a new measure, taken at the next call that finds pages. With 3 needed, 5 pages
  // are kept and a sixth clears everything.
  if (pagesNeeded == 0) pagesNeeded = pages.size();
  if (pages.size() <= pagesNeeded + kSparePages) return;
  entries.clear();
  pages.clear();
  shelves.clear();
  pagesNeeded = 0;
  ++generation;
}

}  // namespace Orvane
