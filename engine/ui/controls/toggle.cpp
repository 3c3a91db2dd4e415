#include "engine/ui/controls/toggle.h"

#include "engine/scene/scene_object.h"

namespace Orvane {

ORVANE_TYPE(Toggle);
void Toggle::Describe(Type<Toggle>& type) {
  type.Base<Control>()
      .Field("isOn", &Toggle::isOn)
      .OnChange(&Toggle::Show)
      .Field("whenOn", &Toggle::whenOn)
      .Field("whenOff", &Toggle::whenOff)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn) return;
  SetIsOnWithoutNotify(on);
  onValueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn = on;
  Show();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsUsable()) return;
  SetIsOn(!isOn);
  // Afterwards, so that the switch for the sound is heard only when it turns the sound on.
  AnnounceClick();
}

void Toggle::Show() {
  if (whenOn) whenOn->SetActive(isOn);
  if (whenOff) whenOff->SetActive(!isOn);
}

}  // namespace Orvane
