// The look of a kind of text, shared by all its labels. Outline and shadow are fractions of the size, so they follow
// it.
#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/graphics/text/font.h"

namespace Orvane {

class TextStyle : public Asset, public IContentCheck {
 public:
  static void Describe(Type<TextStyle>& type);

  void CheckContent() const override;

  std::shared_ptr<Font> font;
  // For <b>; without one, the tag changes nothing.
  std::shared_ptr<Font> boldFont;
  // In layout pixels.
  float size = 38;
  // From one baseline to the next, as a multiple of the size.
  float lineSpacing = 1.25f;
  Color color;
  // In place of the colour: evenly spaced from the top of the capitals to the baseline.
  std::vector<Color> gradient;
  // How far the outline reaches beyond the letters.
  float outline = 0;
  Color outlineColor;
  // How far below the letters their shadow lies. Without a colour of its own it has the outline's.
  float shadow = 0;
  std::optional<Color> shadowColor;
  // For <sprite=N>.
  std::vector<std::shared_ptr<Sprite>> sprites;
};

}  // namespace Orvane
