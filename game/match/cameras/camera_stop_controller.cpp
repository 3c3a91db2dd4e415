/*
 * Eases a camera towards currentStopPoint, a copy of one entry of stops. Going to the next,
 * previous or a random stop changes only the target; HandleUpdate does the moving, frame by frame.
 * The timed controller fills stops from placed objects when enabled and then steps through them in
 * a routine.
 */
#include "game/match/cameras/camera_stop_controller.h"

#include "engine/core/types/type.h"
#include "engine/graphics/camera.h"
#include "engine/scene/world.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(AbstractCameraStopController);
void AbstractCameraStopController::Describe(Type<AbstractCameraStopController>& type) {
  type.Base<Component>()
      .Method("GoToNextCameraStop", &AbstractCameraStopController::GoToNextCameraStop)
      .Method("GoToPreviousCameraStop", &AbstractCameraStopController::GoToPreviousCameraStop)
      .Method("GoToRandomStop", &AbstractCameraStopController::GoToRandomStop)
      .Method("SetCurrentStop", &AbstractCameraStopController::SetCurrentStop);
}

void AbstractCameraStopController::GoToNextCameraStop(bool restartIfAtEnd) {
  if (stops.Next(restartIfAtEnd)) SetCurrentStop();
}

void AbstractCameraStopController::GoToPreviousCameraStop() {
  if (stops.Previous()) SetCurrentStop();
}

void AbstractCameraStopController::GoToRandomStop() {
  stops.PickRandom(GetWorld().GetRandom());
  SetCurrentStop();
}

void AbstractCameraStopController::SetCurrentStop() {
  // Being a copy, it can be shifted by Enter without touching the list, and choosing a stop again
  // drops the shift. With no current stop the old target stays.
  if (const CameraStopPoint* stop = stops.Current()) currentStopPoint = *stop;
}

ORVANE_TYPE(CameraStopController);
void CameraStopController::Describe(Type<CameraStopController>& type) {
  type.Base<AbstractCameraStopController>()
      .Field("moveSpeed", &CameraStopController::moveSpeed)
      .Field("rotateSpeed", &CameraStopController::rotateSpeed)
      .Field("forwardStep", &CameraStopController::forwardStep)
      .Field("cameraToMove", &CameraStopController::cameraToMove)
      .Method("Enter", &CameraStopController::Enter)
      .Method("Exit", &CameraStopController::Exit);
}

void CameraStopController::Enter() {
  // forwardStep runs along the camera's own z axis, not the world's. cameraToMove must be set by
  // now.
  currentStopPoint.position += cameraToMove->Owner().Rotation() * Vec3(0, 0, forwardStep);
}

void CameraStopController::HandleUpdate() {
  if (!cameraToMove) {
    cameraToMove = Camera::Main(GetWorld());
    return;
  }
  SceneObject& camera = cameraToMove->Owner();
  // Covers a share of the remaining way each frame: speed 2 and a frame of 0.05 s give a tenth, so
  // the camera slows as it nears the stop.
  camera.SetPosition(Lerp(camera.Position(), currentStopPoint.position, moveSpeed * DeltaTime()));
  // The share is capped at 1, since slerp beyond that would turn past the stop on a long frame.
  camera.SetRotation(
      glm::slerp(camera.Rotation(), FromEuler(currentStopPoint.rotation), std::min(rotateSpeed * DeltaTime(), 1.f)));
}

ORVANE_TYPE(TimerCameraStopController);
void TimerCameraStopController::Describe(Type<TimerCameraStopController>& type) {
  type.Base<CameraStopController>()
      .Field("randomizeStartPoint", &TimerCameraStopController::randomizeStartPoint)
      .Field("timeBetweenStops", &TimerCameraStopController::timeBetweenStops)
      .Field("cameraStopTransforms", &TimerCameraStopController::cameraStopTransforms);
}

void TimerCameraStopController::HandleEnabled() {
  // Cleared first, or enabling again would list the stops twice. Positions and angles are copied,
  // so later moves of the placed objects are not followed.
  ClearAllStopPoints();
  for (const auto& place : cameraStopTransforms) AddStopPoint({place->Position(), place->EulerAngles()});
  randomizeStartPoint ? GoToRandomStop() : SetCurrentStop();
  StartRoutine(Cycle());
}

Routine TimerCameraStopController::Cycle() {
  while (true) {
    // Waits first, so the starting stop also gets its full time.
    co_yield WaitForSeconds{timeBetweenStops};
    GoToNextCameraStop(true);
  }
}

}  // namespace Orvane::Solitaire
