// What all controls share: they can be switched off, they give way under the finger, and they can be selected.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

namespace Orvane {

class Control : public Component, public IPressHandler, public ISelectHandler {
 public:
  static void Describe(Type<Control>& type);

  // Its own switch, which also decides its look.
  bool Interactable() const { return interactable; }
  void SetInteractable(bool isInteractable);
  // Whether it answers now: running, interactable, and in no group that is not.
  bool IsUsable() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  // Called when it is enabled and whenever its state changes.
  virtual void Show() {}
  void AnnounceClick();

  void HandleEnabled() override;
  void HandleLateUpdate() override;
  void HandleDisabled() override;

 private:
  void SetHeld(bool isHeld);
  void ApplyScale(float newFactor);

  bool interactable = true;
  bool silent = false;
  // What shrinks when pressed; the control's own object unless set.
  Handle<SceneObject> pressTarget;
  float pressedScale = 1;
  float pressSeconds = 0;
  float releaseSeconds = 0;

  bool held = false;
  float progress = 1;
  float startFactor = 1;
  float factor = 1;
  Vec3 restScale{1};
  Vec3 appliedScale{1};
};

}  // namespace Orvane
