/*
 * Checks rich text parsing, the layout and carets of labels, and the atlas that holds rasterised
 * glyphs. Layout tests ask the label directly, while atlas tests call Paint(), which fills the
 * atlas, and then look at its pages or at the returned draw list. LettersPainted and LettersShown
 * turn such a list back into slots and pixels, so a test can tell whether letters still show the
 * right glyphs after a page has grown or been packed anew.
 */
#include "engine/core/text.h"

#include "engine/graphics/text/glyph_atlas.h"
#include "engine/graphics/text/rich_text.h"
#include "tests/engine/graphics/scene_fixture.h"

namespace Orvane {
namespace {

class TextTest : public SceneFixture {
 protected:
  std::size_t RasterizedGlyphs() {
    std::size_t count = 0;
    for (const auto& page : world.Get<GlyphAtlas>().Pages()) count += page.slots.size();
    return count;
  }

  // The letters A to Z, large.
  Text& AddAlphabet() {
    // At this size the 26 letters need more room than a small page has, which makes the page grow.
    Text& label = AddText("");
    label.size = 100;
    std::u32string letters;
    for (char32_t code = U'A'; code <= U'Z'; ++code) letters += code;
    label.SetText(EncodeUtf8(letters));
    return label;
  }
};

TEST(RichTextTest, TagsNestAndAnythingElseIsShown) {
  const auto text = ParseRichText("a<b><color=#FF0000>b<size=50%>c</size></color></b><sprite=1></b>d", 40);
  // The characters are a, b, c, the sprite and d. The second </b> closes nothing and is swallowed,
  // while the malformed tags below are shown letter for letter.
  ASSERT_EQ(text.size(), 5u);
  EXPECT_EQ(text[1].format, (CharacterFormat{true, 1, Color{1, 0, 0}}));
  EXPECT_EQ(text[2].format, (CharacterFormat{true, 0.5f, Color{1, 0, 0}}));
  EXPECT_EQ(text[3].format.sprite, 1);
  EXPECT_EQ(text[4].format, CharacterFormat());
  for (const std::string_view plain : {"1 < 2 > 0", "<3", "<>", "<color=red>", "<size=-1>", "<size=>", "<sprite=x>"}) {
    EXPECT_EQ(ParseRichText(plain, 40).size(), plain.size()) << plain;
  }
}

TEST_F(TextTest, WrapsBetweenWordsAndShrinksRatherThanSplitOne) {
  Text& label = AddText("one two six", R"({"size": [200, 400]})");
  EXPECT_EQ(label.ShownSize(), 40);
  EXPECT_EQ(label.CaretPosition(0).y, label.CaretPosition(4).y);
  // Characters 0, 4 and 8 begin the three words. The first two share a line and "six" drops to the
  // next, 50 lower; two lines are thus 40 + 50 = 90 high.
  EXPECT_FLOAT_EQ(label.CaretPosition(0).y - label.CaretPosition(8).y, 50);
  EXPECT_FLOAT_EQ(label.PreferredHeight(200), 90);
  EXPECT_FLOAT_EQ(label.PreferredHeight(label.PreferredSize().x), 40);

  label.SetText("Congratulations");
  EXPECT_LT(label.ShownSize(), 40);
  // Accepts widths from about 190 to 200, so the word must fill the rectangle without leaving it.
  // With shrinking off it is split over two lines instead.
  EXPECT_NEAR(label.TextBounds().Size().x, 195, 5.1);
  label.shrink = false;
  EXPECT_FLOAT_EQ(label.TextBounds().Size().y, 90);
}

TEST_F(TextTest, AlignsInItsRectangleOrOnItsOrigin) {
  Text& boxed = AddText("Hi", R"({"size": [200, 100]})");
  boxed.align = TextAlign::BottomRight;
  // The rectangle's bottom is at -50 and the line is 40 high, so its top is at -10.
  EXPECT_THAT(boxed.TextBounds().max, IsNear(100, -10));
  Text& loose = AddText("Hi there, no wrapping");
  loose.align = TextAlign::Left;
  EXPECT_THAT(loose.TextBounds().min, IsNear(0, -20));
}

TEST_F(TextTest, HasACaretForEveryCharacterEvenInsideLigatures) {
  Text& label = AddText("");
  label.style->font = SystemFont("lobstertwo/LobsterTwo-BoldItalic.otf");
  EXPECT_EQ(label.CaretNearest({50, 0}), 0);
  // With tags off, "<b>" counts as three characters. The text then has seven, with eight caret
  // places from 0 to 7, the last on the line after the break.
  label.richText = false;
  label.SetText("fié<b>\n");
  for (int character = 0; character <= 7; ++character) {
    EXPECT_EQ(label.CaretNearest(label.CaretPosition(character)), character);
  }
  EXPECT_LT(label.CaretPosition(7).y, label.CaretPosition(6).y);
}

TEST_F(TextTest, ARunningCounterInAGrowingPopupSoonStopsRasterising) {
  Text& label = AddText("");
  for (int frame = 0; frame < 200; ++frame) {
    label.SetText(std::to_string(frame * 37));
    label.Owner().SetLocalScale(Vec3(0.7f + 0.002f * static_cast<float>(frame)));
    Paint();
  }
  // Ten digits need at least ten glyphs. The scale runs from 0.7 to about 1.1 over 200 frames, and
  // the upper bound allows three sizes of each digit, not one for each frame.
  EXPECT_THAT(RasterizedGlyphs(), testing::AllOf(testing::Ge(10u), testing::Le(30u)));
}

TEST_F(TextTest, TheAtlasStartsAfreshWhenCrowdedWithoutLosingText) {
  Text& label = AddText("");
  label.size = 300;
  for (char32_t code = U'\u3041'; code < U'\u3093'; ++code) {
    label.SetText(EncodeUtf8({&code, 1}));
    // One letter is one quad of four vertices. This must hold in the very frame in which the atlas
    // starts afresh, too.
    ASSERT_EQ(Paint().vertices.size(), 4u);
  }
  EXPECT_GT(world.Get<GlyphAtlas>().Generation(), 0);
  EXPECT_LE(world.Get<GlyphAtlas>().Pages().size(), 4u);
}

struct Letter {
  const GlyphAtlas::Page* page;
  // From the top left, in pixels of the page as it is now.
  glm::ivec4 slot;
};

// Each letter of the list, in the order painted.
std::vector<Letter> LettersPainted(const DrawList& list, const GlyphAtlas& atlas) {
  std::vector<Letter> letters;
  for (const DrawBatch& batch : list.batches) {
    if (batch.source != DrawBatch::Source::Glyphs) continue;
    // The batch's variant is the index of its atlas page, and every four vertices make up one
    // letter.
    const GlyphAtlas::Page& page = atlas.Pages().at(batch.variant);
    for (int first = batch.firstVertex; first < batch.firstVertex + batch.vertexCount; first += 4) {
      // Starts inside out, so the first corner sets both ends, whatever order the corners come in.
      Rect uv{Vec2(1), Vec2(0)};
      for (int corner = first; corner < first + 4; ++corner) {
        const Vec2 at(list.vertices[corner].u, list.vertices[corner].v);
        uv = {glm::min(uv.min, at), glm::max(uv.max, at)};
      }
      // Texture coordinates are fractions of the page, so they have to be scaled by its present
      // height. Coordinates left from before the page grew would point at the wrong rows.
      const Vec2 size(GlyphAtlas::kPageSize, page.height);
      const glm::ivec2 low = glm::round(uv.min * size), high = glm::round(uv.max * size);
      letters.push_back({&page, {low.x, low.y, high.x - low.x, high.y - low.y}});
    }
  }
  return letters;
}

// The coverage that each letter of the list shows.
std::vector<std::vector<std::uint8_t>> LettersShown(const DrawList& list, const GlyphAtlas& atlas) {
  std::vector<std::vector<std::uint8_t>> shown;
  for (const auto& [page, slot] : LettersPainted(list, atlas)) {
    std::vector<std::uint8_t>& pixels = shown.emplace_back();
    for (int y = slot[1]; y < slot[1] + slot[3]; ++y) {
      // Coverage is one byte per pixel, row after row. Copying the pixels out makes letters
      // comparable even when packing has moved their slots.
      const auto row = page->coverage.begin() + std::ptrdiff_t{y} * GlyphAtlas::kPageSize + slot[0];
      pixels.insert(pixels.end(), row, row + slot[2]);
    }
  }
  return shown;
}

TEST_F(TextTest, ASettledSceneKeepsTheGlyphsThatItPaintsAndNoOthers) {
  const GlyphAtlas& atlas = world.Get<GlyphAtlas>();
  AddText("Kept 42");
  Text& gone = AddAlphabet();
  Paint();
  const int rowsBefore = atlas.Pages().at(0).height;

  gone.Owner().SetActive(false);
  world.sceneLoaded("Next");
  // The pixels are copied now because packing will move them in the atlas.
  const std::vector<std::vector<std::uint8_t>> before = LettersShown(Paint(), atlas);
  const int generation = atlas.Generation();
  // Moves the clock on without painting. After 119 frames a paint must leave the atlas as it is;
  // after one more it packs.
  for (int frame = 0; frame < 119; ++frame) world.GetClock().BeginFrame(World::kFrameSeconds);
  Paint();
  EXPECT_EQ(atlas.Generation(), generation) << "packed before the scene settled";
  world.GetClock().BeginFrame(World::kFrameSeconds);
  const DrawList settled = Paint();

  ASSERT_EQ(atlas.Pages().size(), 1u);
  EXPECT_NE(atlas.Generation(), generation);
  EXPECT_LT(atlas.Pages()[0].height, rowsBefore);
  // "Kept 42" has six glyphs, the blank apart, each in its fill and, as the style has no outline, nothing else.
  EXPECT_EQ(atlas.Pages()[0].slots.size(), 6u);
  // The letters' slots may have moved, but their pixels must be the same.
  EXPECT_EQ(LettersShown(settled, atlas), before);

  // What comes back is rasterised anew, in a page that grows for it.
  gone.Owner().SetActive(true);
  const DrawList again = Paint();
  EXPECT_EQ(LettersShown(again, atlas).size(), 6 + 26u);
  EXPECT_EQ(atlas.Pages()[0].slots.size(), 6 + 26u);
}

TEST_F(TextTest, LettersPaintedBeforeAPageGrowsStillShowTheirGlyphs) {
  AddText("small");
  AddAlphabet();
  const DrawList list = Paint();

  const auto& pages = world.Get<GlyphAtlas>().Pages();
  // The page has to grow in place: a second page would leave the letters of "small" untouched and
  // prove nothing.
  ASSERT_EQ(pages.size(), 1u);
  const GlyphAtlas::Page& page = pages[0];
  EXPECT_GT(page.height, 128);
  EXPECT_EQ(page.coverage.size(), std::size_t{GlyphAtlas::kPageSize} * page.height);
  const std::vector<Letter> letters = LettersPainted(list, world.Get<GlyphAtlas>());
  for (std::size_t letter = 0; letter < letters.size(); ++letter) {
    // The slot worked out from the vertices must be one that the page really holds, for letters
    // painted both before and after the growth.
    EXPECT_NE(std::ranges::find(page.slots, letters[letter].slot), page.slots.end()) << "letter " << letter;
  }
  EXPECT_EQ(letters.size(), 5 + 26u);
}

}  // namespace
}  // namespace Orvane
