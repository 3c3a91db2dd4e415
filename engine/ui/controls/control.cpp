/*
 * Animates the press of a control and decides whether it may answer. Pointer events only set the
 * held state; HandleLateUpdate then moves the scale factor in real time, and ApplyScale puts it on
 * the target.
 */
#include "engine/ui/controls/control.h"

#include "engine/core/types/type.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_system.h"

namespace Orvane {
namespace {

// Overshoots a little before it comes to rest.
float EaseOutBack(float t) {
  // Rises from 0 at t = 0 to about 1.1 near t = 0.58, and is exactly 1 at t = 1, which lets
  // ApplyScale see that the factor is at rest.
  constexpr float kOvershoot = 1.70158f;
  const float left = t - 1;
  return 1 + left * left * ((kOvershoot + 1) * left + kOvershoot);
}

}  // namespace

ORVANE_TYPE(Control);
void Control::Describe(Type<Control>& type) {
  type.Base<Component>()
      .Field("interactable", &Control::interactable)
      .OnChange(&Control::Show)
      .Field("silent", &Control::silent)
      .Field("pressTarget", &Control::pressTarget)
      .Field("pressedScale", &Control::pressedScale)
      .Field("pressSeconds", &Control::pressSeconds)
      .Field("releaseSeconds", &Control::releaseSeconds)
      .Method("SetInteractable", &Control::SetInteractable);
}

void Control::SetInteractable(bool isInteractable) {
  interactable = isInteractable;
  Show();
}

bool Control::IsUsable() const {
  return interactable && IsRunning() && !Owner().IsBeingDestroyed() && CanvasGroup::AllowsInteraction(Owner());
}

void Control::OnPointerDown(const PointerEvent&) { SetHeld(IsUsable()); }
void Control::OnPointerUp(const PointerEvent&) { SetHeld(false); }

void Control::AnnounceClick() {
  if (!silent) GetWorld().Get<EventSystem>().controlClicked(*this);
}

void Control::HandleEnabled() {
  // Called for its side effect: the first Get creates the event system.
  GetWorld().Get<EventSystem>();
  Show();
}

void Control::HandleLateUpdate() {
  // A held control goes on after its progress is complete, so that changes others make to the
  // target's scale are still picked up.
  if (progress >= 1 && !held) return;
  const float seconds = held ? pressSeconds : releaseSeconds;
  progress = seconds > 0 ? std::min(progress + GetWorld().GetClock().RealDeltaTime() / seconds, 1.f) : 1;
  ApplyScale(held ? Lerp(startFactor, pressedScale, progress) : glm::mix(startFactor, 1.f, EaseOutBack(progress)));
}

void Control::HandleDisabled() {
  // Restores the scale at once, without the spring. A progress of 1 keeps the late update idle
  // when the control is enabled again.
  held = false;
  progress = 1;
  ApplyScale(1);
}

void Control::SetHeld(bool isHeld) {
  if (held == isHeld) return;
  held = isHeld;
  // The quickest tap still shows: it springs back from fully pressed.
  startFactor = held ? factor : pressedScale;
  progress = 0;
}

void Control::ApplyScale(float newFactor) {
  // At rest the target is not touched, so others may scale it freely. During a press, a target
  // resting at 2 with factor 0.9 stands at 1.8; if something sets it to 2.2, that becomes the rest
  // scale and 1.98 is applied.
  if (factor == 1 && newFactor == 1) return;
  SceneObject& target = pressTarget ? *pressTarget : Owner();
  // Whatever else scales the target meanwhile, such as an idle pulse, gives the scale to work from.
  if (factor == 1 || target.LocalScale() != appliedScale) restScale = target.LocalScale();
  factor = newFactor;
  appliedScale = restScale * Vec3(factor, factor, 1);
  target.SetLocalScale(appliedScale);
}

}  // namespace Orvane
