/*
 * Names the style's fields for serialization and checks the content, throwing a DataError at the
 * first fault found.
 */
#include "engine/graphics/text/text_style.h"

#include "engine/core/types/serialization.h"

namespace Orvane {

ORVANE_TYPE(TextStyle);
void TextStyle::Describe(Type<TextStyle>& type) {
  type.Base<Asset>()
      .Implements<IContentCheck>()
      .Field("font", &TextStyle::font)
      .Field("boldFont", &TextStyle::boldFont)
      .Field("size", &TextStyle::size)
      .Field("lineSpacing", &TextStyle::lineSpacing)
      .Field("color", &TextStyle::color)
      .Field("gradient", &TextStyle::gradient)
      .Field("outline", &TextStyle::outline)
      .Field("outlineColor", &TextStyle::outlineColor)
      .Field("shadow", &TextStyle::shadow)
      .Field("shadowColor", &TextStyle::shadowColor)
      .Field("sprites", &TextStyle::sprites);
}

void TextStyle::CheckContent() const {
  if (!font) throw DataError("a text style needs a font");
  // An empty list means no gradient. A single colour would have no effect, since TextMesh paints a
  // gradient only from two upwards.
  if (gradient.size() == 1) throw DataError("a gradient needs two colours or more");
}

}  // namespace Orvane
