/*
 * Turns a click on a usable button into onClick, and swaps the looks of image and label as the
 * control's own switch changes. A CanvasGroup that blocks the button stops its clicks but does not
 * change its looks.
 */
#include "engine/ui/controls/button.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Orvane {
namespace {

template <class Look>
void Dress(std::shared_ptr<Look>& worn, std::shared_ptr<Look>& kept, const std::shared_ptr<Look>& disabledLook,
           bool interactable) {
  if (!disabledLook) return;
  // The check against disabledLook makes repeated calls harmless: a second one would otherwise
  // store the disabled look as the one to return to.
  if (!interactable && worn != disabledLook) kept = std::exchange(worn, disabledLook);
  if (interactable && worn == disabledLook && kept) worn = std::exchange(kept, nullptr);
}

}  // namespace

ORVANE_TYPE(Button);
void Button::Describe(Type<Button>& type) {
  type.Base<Control>()
      .Field("onClick", &Button::onClick)
      .Field("image", &Button::image)
      .Field("disabledSprite", &Button::disabledSprite)
      .Field("enabledSprite", &Button::enabledSprite)
      .Field("label", &Button::label)
      .Field("disabledStyle", &Button::disabledStyle)
      .Field("enabledStyle", &Button::enabledStyle);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (!IsUsable()) return;
  AnnounceClick();
  onClick();
}

void Button::Show() {
  if (image) Dress(image->sprite, enabledSprite, disabledSprite, Interactable());
  if (label) Dress(label->style, enabledStyle, disabledStyle, Interactable());
}

}  // namespace Orvane
