/*
 * Turns text into positioned glyphs with HarfBuzz, and single glyphs into coverage bitmaps with
 * FreeType. Both libraries' objects are built together at first use, over the same bytes, and kept
 * by the font. Shape() yields the glyph indexes that Rasterize() takes, so the two must read the
 * same face of the file, here face 0.
 */
#include "engine/graphics/text/font.h"

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/core/types/type.h"

namespace Orvane {
namespace {

// Makes a C release function into a deleter without state; unique_ptr does not call it for null.
template <auto Release>
struct Releaser {
  void operator()(auto* resource) const { Release(resource); }
};

template <class Pointer, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>, Releaser<Release>>;

using OwnedGlyph = Owned<FT_Glyph, FT_Done_Glyph>;

void Check(FT_Error error) {
  if (error) throw std::runtime_error(fmt::format("the font is unreadable (error {})", error));
}

// FreeType's conversions swap the glyph for a new one, and leave it alone when they fail.
void Convert(OwnedGlyph& glyph, const auto& conversion) {
  FT_Glyph converted = glyph.release();
  const FT_Error error = conversion(&converted);
  // Owned again before the check, so that the glyph is freed if the check throws, converted or
  // not.
  glyph.reset(converted);
  Check(error);
}

GlyphBitmap Render(OwnedGlyph glyph) {
  Convert(glyph, [](FT_Glyph* shape) { return FT_Glyph_To_Bitmap(shape, FT_RENDER_MODE_NORMAL, nullptr, true); });
  const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
  const FT_Bitmap& source = rendered.bitmap;
  GlyphBitmap bitmap{rendered.left, rendered.top, static_cast<int>(source.width), static_cast<int>(source.rows), {}};
  bitmap.pixels.resize(source.width * source.rows);
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows in the source lie `pitch` bytes apart, which can be more than the width, so they are
    // copied one by one into a packed bitmap.
    std::copy_n(source.buffer + y * source.pitch, bitmap.width, bitmap.pixels.data() + y * bitmap.width);
  }
  return bitmap;
}

}  // namespace

// Both libraries read from `bytes`, which are mapped from the bundle where they can be: the font's files are large,
// and shaping and drawing the glyphs in use touches little of them.
struct Font::Face {
  explicit Face(SharedBytes file) : bytes(std::move(file)) {
    FT_Library newLibrary = nullptr;
    Check(FT_Init_FreeType(&newLibrary));
    // Owned at once: if a later step throws, the finished members are released, but a destructor
    // of Face would not run.
    library.reset(newLibrary);
    FT_Face newFace = nullptr;
    Check(FT_New_Memory_Face(newLibrary, reinterpret_cast<const FT_Byte*>(bytes->data()), std::ssize(*bytes), 0,
                             &newFace));
    outlines.reset(newFace);

    const Owned<hb_blob_t*, hb_blob_destroy> blob(
        hb_blob_create(bytes->data(), bytes->size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    // HarfBuzz counts references, so the font keeps the tables, and they the blob, after these two
    // owners are gone.
    const Owned<hb_face_t*, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
    shaper.reset(hb_font_create(tables.get()));
    // HarfBuzz measures in font units by default: with 1000 to the em, an advance of 550 becomes
    // 0.55.
    unit = 1.f / hb_face_get_upem(tables.get());
    hb_glyph_extents_t capital{};
    hb_codepoint_t glyph = 0;
    hb_font_get_nominal_glyph(shaper.get(), 'H', &glyph);
    hb_font_get_glyph_extents(shaper.get(), glyph, &capital);
    capHeight = capital.y_bearing * unit;
  }

  // First, so that it goes last.
  SharedBytes bytes;
  // Declared before the face so that it is released after it: FT_Done_FreeType frees the faces
  // that it still has, and FT_Done_Face would then free one again.
  Owned<FT_Library, FT_Done_FreeType> library;
  Owned<FT_Face, FT_Done_Face> outlines;
  Owned<hb_font_t*, hb_font_destroy> shaper;
  float unit = 0;
  float capHeight = 0;
};

ORVANE_TYPE(Font);
void Font::Describe(Type<Font>& type) { type.Base<Asset>(); }

Font::Face& Font::Opened() const {
  if (!face) face = std::make_shared<Face>(ShareBytes());
  return *face;
}

float Font::CapHeight() const { return Opened().capHeight; }

std::vector<ShapedGlyph> Font::Shape(std::u32string_view characters) const {
  const Face& opened = Opened();
  const Owned<hb_buffer_t*, hb_buffer_destroy> buffer(hb_buffer_create());
  const int length = static_cast<int>(characters.size());
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(characters.data()), length, 0, length);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
  // Fills in what is still unset, here the script, so direction and language have to be set
  // before.
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(opened.shaper.get(), buffer.get(), nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<ShapedGlyph> shaped;
  for (unsigned i = 0; i < count; ++i) {
    shaped.push_back({glyphs[i].codepoint, static_cast<int>(glyphs[i].cluster), positions[i].x_advance * opened.unit,
                      positions[i].x_offset * opened.unit, positions[i].y_offset * opened.unit});
  }
  return shaped;
}

GlyphBitmap Font::Rasterize(std::uint32_t glyph, int pixelSize, float outline) const {
  const Face& opened = Opened();
  Check(FT_Set_Pixel_Sizes(opened.outlines.get(), 0, pixelSize));
  // Embedded bitmaps are refused because the stroker needs an outline.
  Check(FT_Load_Glyph(opened.outlines.get(), glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP));
  // A glyph without points, such as a space, gives an empty bitmap.
  if (opened.outlines->glyph->outline.n_points == 0) return {};
  FT_Glyph loaded = nullptr;
  Check(FT_Get_Glyph(opened.outlines->glyph, &loaded));
  OwnedGlyph shape(loaded);

  if (outline > 0) {
    FT_Stroker newStroker = nullptr;
    Check(FT_Stroker_New(opened.library.get(), &newStroker));
    const Owned<FT_Stroker, FT_Stroker_Done> stroker(newStroker);
    // The radius is in 64ths of a pixel: 1.5 pixels give 96.
    FT_Stroker_Set(newStroker, std::lround(outline * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    Convert(shape, [&](FT_Glyph* plain) { return FT_Glyph_StrokeBorder(plain, newStroker, false, true); });
  }
  return Render(std::move(shape));
}

}  // namespace Orvane
