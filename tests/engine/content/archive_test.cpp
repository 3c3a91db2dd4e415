/*
 * Packs one font's bytes into a zip twice, stored and compressed, and checks how an archive hands
 * them out: stored bytes as a mapping of the zip file, compressed ones as bytes that are not
 * mapped from it. The fixture writes a new bundle for each test, and results are compared with the
 * original bytes, directly or through what a font draws from them. The font has to be installed at
 * its absolute path.
 */
#include "engine/content/archive.h"

#include <gtest/gtest.h>
#include <zip.h>

#include "engine/core/files.h"
#include "engine/graphics/text/font.h"
#include "tests/support/mapped_file.h"

namespace Orvane {
namespace {

namespace fs = std::filesystem;

const std::string kFontFile = "/usr/share/fonts/opentype/mplus/Mplus2-Black.otf";

// The glyphs' shapes and coverage, to tell one font's drawing from another's.
std::string Drawing(const Font& font, std::u32string_view text) {
  std::string drawing;
  for (const ShapedGlyph& glyph : font.Shape(text)) {
    const GlyphBitmap bitmap = font.Rasterize(glyph.index, 40, 2);
    // The pixels go in as raw bytes, so one differing shade makes two drawings unequal.
    drawing += std::to_string(glyph.index) + ' ' + std::to_string(glyph.advance) + ' ' + std::to_string(bitmap.left) +
               ' ' + std::to_string(bitmap.top) + ' ' + std::to_string(bitmap.width) + ' ' +
               std::string(bitmap.pixels.begin(), bitmap.pixels.end()) + '\n';
  }
  return drawing;
}

class ArchiveTest : public testing::Test {
 protected:
  ArchiveTest() {
    int code = 0;
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    // The sources only point into fontBytes, which has to stay unchanged until zip_close, where
    // libzip reads it and writes the file.
    for (const auto& [entry, method] : {std::pair{"stored.bin", ZIP_CM_STORE}, {"packed.bin", ZIP_CM_DEFLATE}}) {
      const zip_int64_t index =
          zip_file_add(zip, entry, zip_source_buffer(zip, fontBytes.data(), fontBytes.size(), 0), 0);
      zip_set_file_compression(zip, index, method, 0);
    }
    EXPECT_EQ(zip_close(zip), 0);
  }

  std::shared_ptr<Font> FontFrom(std::shared_ptr<Archive> archive, const std::string& entry) const {
    auto font = CreateAsset<Font>();
    // Both closures hold the archive, so the font keeps it alive after a test drops its own
    // pointer.
    font->SetSource([archive, entry] { return archive->Read(entry); },
                    [archive, entry] { return archive->Share(entry); });
    return font;
  }

  std::string fontBytes = ReadFile(kFontFile).value();
  TemporaryFolder folder;
  // Declared after folder, whose path it needs; all three members are ready before the
  // constructor's body runs.
  fs::path file = folder.Path() / "bundle";
};

TEST_F(ArchiveTest, AStoredEntryIsMappedFromTheFileAndACompressedOneRead) {
  const auto archive = Archive::OpenZip(file);
  for (const auto& [entry, mapped] : {std::pair{"stored.bin", true}, {"packed.bin", false}}) {
    SCOPED_TRACE(entry);
    const SharedBytes bytes = archive->Share(entry);
    EXPECT_TRUE(*bytes == fontBytes);
    EXPECT_EQ(Testing::IsMappedFrom(*bytes, file), mapped);
  }
  EXPECT_THROW(archive->Share("missing.bin"), ContentError);
}

TEST_F(ArchiveTest, ADamagedStoredEntryIsRefusedRatherThanMapped) {
  std::string bundle = ReadFile(file).value();
  // Flips one bit in the stored copy, which comes first in the file. Sizes and directory stay as
  // they were, so only the checksum can tell.
  bundle[bundle.find(fontBytes.substr(fontBytes.size() / 2, 64)) + 10] ^= 1;
  SaveFile(file, bundle);
  EXPECT_THROW(Archive::OpenZip(file)->Share("stored.bin"), ContentError);
}

TEST_F(ArchiveTest, AMappedFontDrawsAsOneReadWholeEvenOnceItsFileIsReplaced) {
  auto font = CreateAsset<Font>();
  font->SetSource([this] { return fontBytes; });
  auto archive = Archive::OpenZip(file);
  const auto mapped = FontFrom(archive, "stored.bin");
  EXPECT_EQ(Drawing(*mapped, U"Level 12"), Drawing(*font, U"Level 12"));

  // Glyphs that were not touched before are read from the old file's pages.
  archive.reset();
  SaveFile(file, "another bundle altogether");
  EXPECT_EQ(Drawing(*mapped, U"Wąż, Ærø! 3 × 7"), Drawing(*font, U"Wąż, Ærø! 3 × 7"));
  EXPECT_EQ(mapped->CapHeight(), font->CapHeight());
}

}  // namespace
}  // namespace Orvane
