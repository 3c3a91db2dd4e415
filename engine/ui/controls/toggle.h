// A switch or a check box: each click flips it.
#pragma once

#include "engine/scene/call_list.h"
#include "engine/ui/controls/control.h"

namespace Orvane {

class Toggle : public Control {
 public:
  static void Describe(Type<Toggle>& type);

  bool IsOn() const { return isOn; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(const PointerEvent& event) override;

  // Raised on every change, also one made by code.
  CallList<bool> onValueChanged;

 protected:
  void Show() override;

 private:
  bool isOn = false;
  // Each is active only in its state.
  Handle<SceneObject> whenOn;
  Handle<SceneObject> whenOff;
};

}  // namespace Orvane
