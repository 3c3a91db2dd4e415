/*
 * Turns a flag into what the player sees: sprites and a control's interactability, the
 * interactability of a list of controls, or an animator's bool. The sprite toggle and the foldout
 * keep their flag and push it out when they start or are created, so the scene matches it before
 * the first call. The control group stores no flag and only passes the value on.
 */
#include "game/widgets/controls/switches.h"

#include "engine/animation/animator.h"
#include "engine/core/types/type.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/image.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(ButtonSpriteToggle);
void ButtonSpriteToggle::Describe(Type<ButtonSpriteToggle>& type) {
  type.Base<Component>()
      .Field("image", &ButtonSpriteToggle::image)
      .Field("enabledSprite", &ButtonSpriteToggle::enabledSprite)
      .Field("disabledSprite", &ButtonSpriteToggle::disabledSprite)
      .Field("selectable", &ButtonSpriteToggle::selectable)
      .Field("icon", &ButtonSpriteToggle::icon)
      .Field("enabledIcon", &ButtonSpriteToggle::enabledIcon)
      .Field("disabledIcon", &ButtonSpriteToggle::disabledIcon)
      .Field("state", &ButtonSpriteToggle::state)
      .Method("SetState", &ButtonSpriteToggle::SetState);
}

void ButtonSpriteToggle::SetState(bool isOn) {
  // The exchange stores the new state and yields the old one, so a repeated value touches nothing.
  if (std::exchange(state, isOn) != isOn) UpdateState();
}

void ButtonSpriteToggle::UpdateState() {
  // The image has to be set, while icon and selectable may be empty.
  image->sprite = state ? enabledSprite : disabledSprite;
  if (icon) icon->sprite = state ? enabledIcon : disabledIcon;
  if (selectable) selectable->SetInteractable(state);
}

ORVANE_TYPE(ControlGroup);
void ControlGroup::Describe(Type<ControlGroup>& type) {
  type.Base<OVBehaviour>()
      .Field("items", &ControlGroup::items)
      .Method("EnableControls", &ControlGroup::EnableControls)
      .Method("DisableControls", &ControlGroup::DisableControls);
}

void ControlGroup::SetInteractable(bool interactable) {
  // Each handle in the list has to be set, as it is used without a test.
  for (const Handle<Control>& item : items) item->SetInteractable(interactable);
}

ORVANE_TYPE(FoldoutMenu);
void FoldoutMenu::Describe(Type<FoldoutMenu>& type) {
  type.Base<Component>()
      .Field("animator", &FoldoutMenu::animator)
      .Field("startShown", &FoldoutMenu::startShown)
      .Method("SetShown", &FoldoutMenu::SetShown)
      .Method("Toggle", &FoldoutMenu::Toggle);
}

void FoldoutMenu::SetShown(bool isShown) {
  // Sent on even when unchanged, since HandleCreated relies on this to give the animator its first
  // value.
  shown = isShown;
  animator->SetBool("Shown", shown);
}

}  // namespace Orvane::Solitaire
