/*
 * Turns a layout into quads and paints them. Draw rebuilds the letters when the raster size or the
 * atlas's generation has changed, and otherwise reuses them; Build fetches a filled and an
 * outlined glyph for each and moves its area from fractions round the pen to layout pixels. Inline
 * sprites are not kept: they are read from the layout at each draw, after the letters.
 */
#include "engine/graphics/text/text_mesh.h"

#include "engine/graphics/painter.h"

namespace Orvane {

void TextMesh::Draw(Painter& painter, GlyphAtlas& atlas, const TextLayout& layout, const TextStyle& style,
                    const Colors& colors) {
  const int wanted = GlyphAtlas::RasterSize(layout.size * painter.Magnification());
  if (wanted != rasterSize || generation != atlas.Generation()) {
    // Taken first: a page that grows while this is built changes the coordinates of the letters already placed.
    generation = atlas.Generation();
    Build(atlas, layout, style, painter.Magnification());
    rasterSize = wanted;
  }
  // Needed at each draw, not only after a build: the atlas packs only what has been painted since
  // the scene loaded, and reused letters do not go through Find again.
  for (const Letter& letter : letters) {
    atlas.Painted(letter.fill);
    atlas.Painted(letter.outline);
  }

  const auto drawOutlines = [&](const Color& color, float drop) {
    for (const Letter& letter : letters) {
      Rect area = letter.outline.area;
      area.min.y -= drop;
      area.max.y -= drop;
      painter.Glyph(letter.outline.page, area, letter.outline.uv, color, color);
    }
  };
  const Color outline = colors.outline.value_or(style.outlineColor);
  if (style.shadow != 0) drawOutlines(style.shadowColor.value_or(outline) * colors.tint, style.shadow * layout.size);
  if (style.outline > 0) drawOutlines(outline * colors.tint, 0);

  for (const Letter& letter : letters) {
    // The colour of a tag comes first, then the caller's, then the style's gradient, then its
    // plain colour.
    const std::optional<Color>& own = letter.color ? letter.color : colors.fill;
    if (!own && style.gradient.size() > 1) {
      DrawGradient(painter, letter, style.gradient, colors.tint);
    } else {
      const Color color = own.value_or(style.color) * colors.tint;
      painter.Glyph(letter.fill.page, letter.fill.area, letter.fill.uv, color, color);
    }
  }

  for (const TextLayout::Glyph& glyph : layout.glyphs) {
    if (glyph.font) continue;
    const Rect area = TextLayout::SpriteArea(glyph, style);
    // Sprites take only the opacity of the tint. The area is empty for a number without a sprite,
    // so the index is not used then.
    if (!area.Empty()) painter.Picture(style.sprites[glyph.index], area, Color().WithAlpha(colors.tint.a));
  }
}

void TextMesh::Build(GlyphAtlas& atlas, const TextLayout& layout, const TextStyle& style, float magnification) {
  letters.clear();
  for (const TextLayout::Glyph& glyph : layout.glyphs) {
    if (!glyph.font) continue;
    // Changes a copy, since the atlas's own entry has to stay relative to the pen for other uses
    // of the glyph.
    const auto placed = [&](float outline) {
      GlyphAtlas::Entry entry =
          atlas.Find(*glyph.font, glyph.index, GlyphAtlas::RasterSize(glyph.size * magnification), outline);
      entry.area = {glyph.pen + entry.area.min * glyph.size, glyph.pen + entry.area.max * glyph.size};
      return entry;
    };
    const Letter letter{placed(0), placed(style.outline), glyph.pen.y, glyph.font->CapHeight() * glyph.size,
                        glyph.color};
    if (!letter.fill.area.Empty()) letters.push_back(letter);
  }
}

// In strips that end where the gradient has a stop.
void TextMesh::DrawGradient(Painter& painter, const Letter& letter, const std::vector<Color>& stops,
                            const Color& tint) {
  const auto& [page, area, uv, slot] = letter.fill;
  const int bands = static_cast<int>(stops.size()) - 1;
  const auto heightOf = [&](int stop) {
    // With three stops, a baseline at 100 and capitals 20 high, the stops lie at 120, 110 and 100.
    return letter.baseline + letter.capHeight * static_cast<float>(bands - stop) / static_cast<float>(bands);
  };
  const auto vAt = [&](float y) { return Lerp(uv.min.y, uv.max.y, InverseLerp(area.min.y, area.max.y, y)); };
  // The first and last rounds cover what rises above the capitals and what hangs below the
  // baseline; there both colours are the same end stop.
  for (int band = -1; band <= bands; ++band) {
    const float top = band < 0 ? area.max.y : std::min(heightOf(band), area.max.y);
    const float bottom = band == bands ? area.min.y : std::max(heightOf(band + 1), area.min.y);
    if (top <= bottom) continue;
    const auto colorAt = [&](float y) {
      return Lerp(stops[std::max(band, 0)], stops[std::min(band + 1, bands)],
                  InverseLerp(heightOf(band), heightOf(band + 1), y)) *
             tint;
    };
    painter.Glyph(page, {{area.min.x, bottom}, {area.max.x, top}}, {{uv.min.x, vAt(bottom)}, {uv.max.x, vAt(top)}},
                  colorAt(bottom), colorAt(top));
  }
}

}  // namespace Orvane
