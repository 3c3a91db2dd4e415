// Cameras that go from stop to stop. The methods are there for buttons to call.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/match/cameras/camera_stops.h"

namespace Orvane {
class Camera;
}

namespace Orvane::Solitaire {

class AbstractCameraStopController : public Component {
 public:
  static void Describe(Type<AbstractCameraStopController>& type);

  int CurrentStopIndex() const { return stops.Index(); }
  void AddStopPoint(const CameraStopPoint& stop) { stops.Add(stop); }
  void ClearAllStopPoints() { stops.Clear(); }

  void GoToNextCameraStop(bool restartIfAtEnd);
  void GoToPreviousCameraStop();
  void GoToRandomStop();
  // Sets off for the stop of the current index.
  virtual void SetCurrentStop();

 protected:
  CameraStops stops;
  // Where the camera is heading.
  CameraStopPoint currentStopPoint;
};

// Closes a share of the gap to its stop in every frame.
class CameraStopController : public AbstractCameraStopController {
 public:
  static void Describe(Type<CameraStopController>& type);

  // A step forward from the stop, and back.
  void Enter();
  void Exit() { SetCurrentStop(); }

 protected:
  void HandleUpdate() override;

 private:
  float moveSpeed = 5;
  float rotateSpeed = 5;
  float forwardStep = 10;
  // The main camera when it is not set.
  Handle<Camera> cameraToMove;
};

// Goes round its stops by itself while it is enabled.
class TimerCameraStopController : public CameraStopController {
 public:
  static void Describe(Type<TimerCameraStopController>& type);

 protected:
  void HandleEnabled() override;
  void HandleDisabled() override { StopAllRoutines(); }

 private:
  Routine Cycle();

  bool randomizeStartPoint = false;
  float timeBetweenStops = 15;
  std::vector<Handle<SceneObject>> cameraStopTransforms;
};

}  // namespace Orvane::Solitaire
