/*
 * Turns a pointer press into a call on one touched object of the match. A press over the UI is
 * dropped first. Any other becomes a ray from the camera, tested against the focus layer alone,
 * and the object that is hit gets OnTouched.
 */
#include "game/match/input/process_touch_input.h"

#include "engine/core/log.h"
#include "engine/core/types/type.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "engine/ui/events/event_system.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(ProcessTouchInput);
void ProcessTouchInput::Describe(Type<ProcessTouchInput>& type) {
  type.Base<Component>().Field("mainFocusCamera", &ProcessTouchInput::mainFocusCamera);
}

void ProcessTouchInput::HandleUpdate() {
  World& world = GetWorld();
  const auto& input = world.Get<Input>();
  if (!input.PointerWentDown() || world.Get<EventSystem>().IsPointerOverUi()) return;

  const Ray ray = mainFocusCamera->ScreenPointToRay(input.PointerPosition());
  const auto hit = world.Get<Physics>().Raycast(ray, Physics::kAnyDistance, {kMainFocusLayer});
  if (!hit) return;
  const SceneObject& touched = hit->collider->Owner();
  // There is one hit per press, so a collider without a receiver uses the press up and nothing
  // behind it is tried.
  if (const auto receiver = touched.GetComponent<IReceivesTouchInput>()) {
    receiver->OnTouched();
  } else {
    Log::Warning("{} is on the MatchInteraction layer but does not implement IReceivesTouchInput", touched.Name());
  }
}

}  // namespace Orvane::Solitaire
