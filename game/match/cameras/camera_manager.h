// The main camera of whichever scene is open, for a service that lives in none.
#pragma once

#include "engine/core/object.h"

namespace Orvane {
class Camera;
class World;
}  // namespace Orvane

namespace Orvane::Solitaire {

class ICameraService {
 public:
  virtual ~ICameraService() = default;

  // Empty while there is none.
  virtual Handle<Camera> MainCamera() = 0;
};

class CameraManager final : public Object, public ICameraService {
 public:
  static void Describe(Type<CameraManager>& type);

  Handle<Camera> MainCamera() override;

 private:
  Handle<World> world;
  Handle<Camera> mainCamera;
};

}  // namespace Orvane::Solitaire
