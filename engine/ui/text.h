// A label, on a canvas or in the world: `Text: {style: styles/label, text: Level cleared}`. It wraps and shrinks to
// stay inside its rectangle; without one, or along a side of no length, it is aligned on the object's origin. Its
// colour tints the style's. Tags are listed in text_layout.h. Unlike other graphics it lets touches through by default.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace Orvane {

class TextMesh;

class Text : public Graphic, public IContentCheck {
 public:
  static void Describe(Type<Text>& type);

  Text();
  ~Text() override;

  const std::string& GetText() const { return text; }
  void SetText(std::string newText) { text = std::move(newText); }

  // At full size, with no wrapping.
  Vec2 PreferredSize() const override;
  // At full size, wrapped to a width.
  float PreferredHeight(float width) const;
  // The size that it is shown at.
  float ShownSize() const { return Layout().size; }
  // Where what is written lies, in the object's space.
  Rect TextBounds() const { return Layout().bounds; }
  // In the object's space, at the middle of the line, before the character of that number (not byte); clamped.
  Vec2 CaretPosition(int character) const;
  int CaretNearest(Vec2 localPoint) const;

  void Draw(Painter& painter) const override;
  Rect LocalBounds() const override;
  void ListSprites(std::vector<std::shared_ptr<Sprite>>& sprites) const override;
  void CheckContent() const override;

  std::string text;
  std::shared_ptr<TextStyle> style;
  // In layout pixels; zero for the style's.
  float size = 0;
  TextAlign align = TextAlign::Center;
  bool wrap = true;
  bool shrink = true;
  // Switch it off for what players write.
  bool richText = true;
  // These replace the style's fill, and its outline with the shadow that follows it.
  std::optional<Color> fillColor;
  std::optional<Color> outlineColor;

 private:
  struct Cached {
    TextRequest request;
    TextLayout layout;
  };

  // True when it had to be laid out anew.
  bool Update(Cached& cached, const Rect& area, bool mayShrink) const;
  const TextLayout& Layout() const;

  mutable Cached shown, unwrapped, wrapped;
  std::unique_ptr<TextMesh> mesh;
};

}  // namespace Orvane
