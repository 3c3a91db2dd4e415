/*
 * Shapes the characters into pieces, breaks these into lines and places them in the requested
 * area. Shape and BreakLines work in fractions of the text's size, so Fit can try smaller sizes
 * without shaping again; LayOutText then turns the result into layout pixels, from the top line
 * down with y pointing up. Each piece remembers the character that it came from, which is what the
 * carets are spread by.
 */
#include "engine/graphics/text/text_layout.h"

#include "engine/core/text.h"
#include "engine/graphics/text/rich_text.h"

namespace Orvane {
namespace {

// An inline sprite's height and the gap on each side of it, as fractions of the size.
constexpr float kSpriteHeight = 1.1f;
constexpr float kSpriteGap = 0.06f;
constexpr float kShrinkStep = 0.96f;
// The floor is tested after a try, so the last size lies just under it: from 100 it takes 30
// steps, down to about 29.4.
constexpr float kSmallestShrink = 0.3f;
// So that a text fits a rectangle that was made exactly its size.
constexpr float kTolerance = 0.01f;

// Until it is placed, lengths are fractions of the text's size.
struct Piece {
  TextLayout::Glyph glyph;
  int character;
  char32_t code;
};

struct Line {
  // Pieces from begin up to but not including end; spaces at a wrap and a closing line break
  // belong to the line.
  std::size_t begin, end;
  float width = 0;
  // Of its largest character.
  float scale = 0;
};

struct Paragraphs {
  std::vector<Line> lines;
  Vec2 extent{0};
  bool splitsWord = false;
};

std::vector<RichCharacter> CharactersOf(const TextRequest& request) {
  if (request.richText) return ParseRichText(request.text, request.size);
  std::vector<RichCharacter> characters;
  for (const char32_t code : DecodeUtf8(request.text)) characters.push_back({code, {}});
  return characters;
}

const Sprite* InlineSprite(const TextStyle& style, std::size_t index) {
  return index < style.sprites.size() ? style.sprites[index].get() : nullptr;
}

std::vector<Piece> Shape(const std::vector<RichCharacter>& characters, const TextStyle& style) {
  std::vector<Piece> pieces;
  for (std::size_t next = 0; next < characters.size();) {
    const int first = static_cast<int>(next);
    const auto& [code, format] = characters[next];
    if (format.sprite || code == '\n') {
      // A line break becomes a piece without font or width. A number that the style has no sprite
      // for takes no room either.
      const auto index = static_cast<std::uint32_t>(format.sprite.value_or(-1));
      const Sprite* sprite = InlineSprite(style, index);
      const float width = sprite ? kSpriteHeight * sprite->size.x / sprite->size.y + 2 * kSpriteGap : 0;
      pieces.push_back({{nullptr, index, Vec2(0), format.scale, width * format.scale, {}}, first, code});
      ++next;
      continue;
    }
    std::u32string run;
    // Characters of one format are shaped together, since a font may join or kern neighbours; a
    // change of format or a line break ends the run.
    for (; next < characters.size() && characters[next].format == format && characters[next].code != '\n'; ++next) {
      run += characters[next].code < ' ' ? U' ' : characters[next].code;
    }
    const Font& font = format.bold && style.boldFont ? *style.boldFont : *style.font;
    for (const ShapedGlyph& shaped : font.Shape(run)) {
      const Vec2 offset = Vec2(shaped.offsetX, shaped.offsetY) * format.scale;
      pieces.push_back({{&font, shaped.index, offset, format.scale, shaped.advance * format.scale, format.color},
                        first + shaped.character,
                        run[shaped.character]});
    }
  }
  return pieces;
}

// Breaks after the last space that fits, or inside a word that is wider than a line by itself.
Paragraphs BreakLines(const std::vector<Piece>& pieces, float maxWidth, float lineSpacing) {
  Paragraphs text;
  const auto endLine = [&](std::size_t begin, std::size_t end, bool wrapped) {
    // Keeps the untrimmed end, so that spaces at a wrap still get carets though they do not count
    // in the width.
    Line line{begin, end};
    while (wrapped && end > begin && pieces[end - 1].code == ' ') --end;
    for (std::size_t i = begin; i < end; ++i) {
      line.width += pieces[i].glyph.advance;
      line.scale = std::max(line.scale, pieces[i].glyph.size);
    }
    // A line without pieces, as in an empty text or after a final line break, is still one size
    // high.
    if (line.scale == 0) line.scale = 1;
    // Spacing applies from the second line on: three plain lines at 1.25 make 1 + 1.25 + 1.25 =
    // 3.5.
    text.extent = {std::max(text.extent.x, line.width),
                   text.extent.y + line.scale * (text.lines.empty() ? 1 : lineSpacing)};
    text.lines.push_back(line);
    return line.end;
  };

  std::size_t begin = 0, word = 0;
  float width = 0;
  for (std::size_t i = 0; i < pieces.size();) {
    const Piece& piece = pieces[i];
    width += piece.glyph.advance;
    // A space does not overflow, and a line takes at least one piece however narrow it is, so the
    // loop cannot stall.
    const bool overflows = width > maxWidth && i > begin && piece.code != ' ';
    if (piece.code == '\n' || overflows) {
      const bool wrapped = piece.code != '\n';
      text.splitsWord |= wrapped && word == begin;
      // Goes back to the start of the word that did not fit and measures it again. With a limit of
      // 4 and pieces one wide, "aa bb" overflows at the last b and breaks before the first.
      i = word = begin = endLine(begin, !wrapped ? i + 1 : word > begin ? word : i, wrapped);
      width = 0;
    } else if (++i; piece.code == ' ') {
      word = i;
    }
  }
  endLine(begin, pieces.size(), false);
  return text;
}

// Lowers `size` if the request allows it and the text needs it.
Paragraphs Fit(const std::vector<Piece>& pieces, const TextRequest& request, float& size) {
  const Vec2 area = request.area.Size();
  const Vec2 room(area.x > 0 ? area.x + kTolerance : INFINITY, area.y > 0 ? area.y + kTolerance : INFINITY);
  for (;; size *= kShrinkStep) {
    Paragraphs text = BreakLines(pieces, request.wrap ? room.x / size : INFINITY, request.style->lineSpacing);
    const bool fits = !text.splitsWord && text.extent.x * size <= room.x && text.extent.y * size <= room.y;
    if (fits || !request.shrink || size < request.size * kSmallestShrink) return text;
  }
}

}  // namespace

Rect TextLayout::SpriteArea(const Glyph& glyph, const TextStyle& style) {
  if (!InlineSprite(style, glyph.index)) return {};
  // The gaps come off the advance again, and the sprite is centred on half the height of the
  // capitals.
  return Rect::Around(glyph.pen + Vec2(glyph.advance, style.font->CapHeight() * glyph.size) / 2.f,
                      {glyph.advance - 2 * kSpriteGap * glyph.size, kSpriteHeight * glyph.size});
}

TextLayout LayOutText(const TextRequest& request) {
  if (!request.style || !request.style->font || request.size <= 0) return {};
  const TextStyle& style = *request.style;
  const std::vector<RichCharacter> characters = CharactersOf(request);
  const std::vector<Piece> pieces = Shape(characters, style);

  TextLayout layout{.size = request.size};
  const Paragraphs text = Fit(pieces, request, layout.size);
  const float size = layout.size;
  const int alignment = static_cast<int>(request.align);
  // The nine alignments read as rows of three: TopRight, 2, gives (1, 1) and Bottom, 7, gives
  // (0.5, 0).
  const Vec2 side(static_cast<float>(alignment % 3) / 2, 1 - static_cast<float>(alignment / 3) / 2);
  layout.bounds.min = request.area.min + (request.area.Size() - text.extent * size) * side;
  layout.bounds.max = layout.bounds.min + text.extent * size;

  // A line is one size high, with its capitals in the middle.
  float bottom = layout.bounds.max.y;
  Vec2 caret(0);
  for (const Line& line : text.lines) {
    const float height = line.scale * size;
    // Steps down just as BreakLines added up the extent, so the last line ends at the lower edge
    // of the bounds.
    bottom -= &line == &text.lines.front() ? height : height * style.lineSpacing;
    const float baseline = bottom + height * (1 - style.font->CapHeight()) / 2;
    caret = {layout.bounds.min.x + (text.extent.x - line.width) * size * side.x, bottom + height / 2};
    for (std::size_t i = line.begin; i < line.end; ++i) {
      TextLayout::Glyph glyph = pieces[i].glyph;
      glyph.pen = Vec2(caret.x, baseline) + glyph.pen * size;
      glyph.size *= size;
      glyph.advance *= size;
      if (pieces[i].code != ' ' && pieces[i].code != '\n') layout.glyphs.push_back(glyph);

      // A glyph that stands for several characters, such as a ligature, shares out its width:
      // three characters over 30 pixels get carets at 0, 10 and 20. Where the next piece belongs
      // to the same character, this one adds none.
      const int end = i + 1 < pieces.size() ? pieces[i + 1].character : static_cast<int>(characters.size());
      const int covered = end - pieces[i].character;
      for (int part = 0; part < covered; ++part) {
        layout.carets.emplace_back(caret.x + glyph.advance * static_cast<float>(part) / static_cast<float>(covered),
                                   caret.y);
      }
      caret.x += glyph.advance;
    }
  }
  layout.carets.push_back(caret);
  return layout;
}

}  // namespace Orvane
