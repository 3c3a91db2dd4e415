/*
 * Lays out a label when it is asked for and draws it through a mesh. Each query builds a request
 * from the current fields and compares it with the one behind its cached layout, so the fields can
 * be set directly, with no call to mark a change. The shown, unwrapped and wrapped layouts have
 * caches of their own, so measuring does not disturb what is drawn.
 */
#include "engine/ui/text.h"

#include "engine/core/types/serialization.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/text/text_mesh.h"
#include "engine/scene/world.h"

namespace Orvane {

ORVANE_TYPE(Text);
void Text::Describe(Type<Text>& type) {
  type.Base<Graphic>()
      .Implements<IContentCheck>()
      .Field("text", &Text::text)
      .Field("style", &Text::style)
      .Field("size", &Text::size)
      .Field("align", &Text::align)
      .Field("wrap", &Text::wrap)
      .Field("shrink", &Text::shrink)
      .Field("richText", &Text::richText)
      .Field("fillColor", &Text::fillColor)
      .Field("outlineColor", &Text::outlineColor)
      .Method("SetText", &Text::SetText);
}

Text::Text() : mesh(std::make_unique<TextMesh>()) { raycastTarget = false; }
// Defined here because the header only declares TextMesh, and deleting it needs the full type.
Text::~Text() = default;

Vec2 Text::PreferredSize() const {
  Update(unwrapped, {}, false);
  return unwrapped.layout.bounds.Size();
}

float Text::PreferredHeight(float width) const {
  Update(wrapped, {Vec2(0), Vec2(width, 0)}, false);
  return wrapped.layout.bounds.Size().y;
}

Vec2 Text::CaretPosition(int character) const {
  const std::vector<Vec2>& carets = Layout().carets;
  return carets.empty() ? Vec2(0) : carets[std::clamp(character, 0, static_cast<int>(carets.size()) - 1)];
}

int Text::CaretNearest(Vec2 localPoint) const {
  const std::vector<Vec2>& carets = Layout().carets;
  const auto lineThenColumn = [&](Vec2 caret) {
    // The line is compared before the column, so a point beyond the end of a short line stays on
    // that line. Without carets the result is 0.
    return std::pair(std::abs(caret.y - localPoint.y), std::abs(caret.x - localPoint.x));
  };
  return static_cast<int>(std::ranges::min_element(carets, {}, lineThenColumn) - carets.begin());
}

void Text::Draw(Painter& painter) const {
  if (text.empty() || !style) return;
  const TextLayout& layout = Layout();
  // Letters and their outlines reach beyond the lines.
  if (painter.OutOfSight({layout.bounds.min - layout.size, layout.bounds.max + layout.size})) return;
  // Colours are no part of the layout request, so a tint can change without a new layout.
  mesh->Draw(painter, GetWorld().Get<GlyphAtlas>(), layout, *style, {color * stateTint, fillColor, outlineColor});
}

Rect Text::LocalBounds() const {
  const Rect area = Graphic::LocalBounds();
  return area.Empty() ? TextBounds() : area;
}

void Text::ListSprites(std::vector<std::shared_ptr<Sprite>>& sprites) const {
  if (style) sprites.insert(sprites.end(), style->sprites.begin(), style->sprites.end());
}

void Text::CheckContent() const {
  if (!style) throw DataError("a text needs a style, such as styles/label");
}

bool Text::Update(Cached& cached, const Rect& area, bool mayShrink) const {
  TextRequest request{text, style, size > 0 || !style ? size : style->size, area, align, wrap, mayShrink, richText};
  if (request == cached.request) return false;
  cached.layout = LayOutText(request);
  cached.request = std::move(request);
  return true;
}

const TextLayout& Text::Layout() const {
  // Graphic's bounds are named explicitly: Text's own fall back on Layout when the rectangle is
  // empty, which would recurse without end. The mesh was built from the old layout, so a new one
  // invalidates it.
  if (Update(shown, Graphic::LocalBounds(), shrink)) mesh->Invalidate();
  return shown.layout;
}

}  // namespace Orvane
