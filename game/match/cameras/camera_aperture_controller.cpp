/*
 * Each late update fits a centred opening around the target's corners, then sets viewport, aspect
 * and field of view to match it.
 */
#include "game/match/cameras/camera_aperture_controller.h"

#include "engine/core/types/type.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/scene/world.h"
#include "game/model/events/match_events.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(CameraApertureController);
void CameraApertureController::Describe(Type<CameraApertureController>& type) {
  type.Base<OVBehaviour>()
      .Field("referenceCamera", &CameraApertureController::referenceCamera)
      .Field("target", &CameraApertureController::target);
}

void CameraApertureController::HandleCreated() {
  myCamera = Owner().GetComponent<Camera>();
  // Kept from creation, because late updates overwrite the camera's own value and reading it back
  // would narrow the view further every frame.
  referenceFoV = myCamera->fieldOfView;
  eventService->AddListener<MatchEndEvent>(this, [this] { matchEnded = true; });
}

void CameraApertureController::HandleLateUpdate() {
  const Vec2 screen = GetWorld().Get<Screen>().Size();
  Vec2 opening = screen;
  if (!matchEnded && Owner().Rotation() == kNoRotation) {
    const Rect bounds = target->Bounds();
    // Starts at one pixel, so that the aspect below does not divide by zero.
    opening = Vec2(1);
    for (const Vec2 corner :
         {bounds.min, bounds.max, Vec2(bounds.min.x, bounds.max.y), Vec2(bounds.max.x, bounds.min.y)}) {
      const Vec2 point = referenceCamera->WorldToScreenPoint({corner, target->Owner().Position().z});
      // The smallest centred opening that reaches the corner: on a screen 1000 wide, x = 700 needs
      // 2 * 700 - 1000 = 400 pixels, from 300 to 700.
      opening = glm::max(opening, glm::abs(2.f * point - screen));
    }
  }
  myCamera->viewport = Rect::Around(Vec2(0.5f), opening / screen);
  myCamera->SetAspect(opening.x / opening.y);
  // Scales the tangent, not the angle, to keep sizes: half the height turns 60 degrees into about
  // 32.
  myCamera->fieldOfView = glm::degrees(2 * std::atan(std::tan(glm::radians(referenceFoV) / 2) * opening.y / screen.y));
}

}  // namespace Orvane::Solitaire
