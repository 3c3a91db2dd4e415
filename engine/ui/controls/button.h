// Raises onClick when it is pressed and let go. While it is not interactable, its image and label wear their disabled
// looks, if it has any.
#pragma once

#include "engine/scene/call_list.h"
#include "engine/ui/controls/control.h"

namespace Orvane {

class Image;
class Sprite;
class Text;
class TextStyle;

class Button : public Control {
 public:
  static void Describe(Type<Button>& type);

  void OnPointerClick(const PointerEvent& event) override;

  CallList<> onClick;

 protected:
  void Show() override;

 private:
  Handle<Image> image;
  std::shared_ptr<Sprite> disabledSprite;
  Handle<Text> label;
  std::shared_ptr<TextStyle> disabledStyle;

  // The looks to return to, kept while the disabled ones are worn. Described, so that a copy returns to them too.
  std::shared_ptr<Sprite> enabledSprite;
  std::shared_ptr<TextStyle> enabledStyle;
};

}  // namespace Orvane
