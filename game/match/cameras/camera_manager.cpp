/*
 * Finds the world's main camera when first asked and keeps the handle, searching again only when
 * that handle tests empty.
 */
#include "game/match/cameras/camera_manager.h"

#include "engine/core/types/type.h"
#include "engine/graphics/camera.h"
#include "engine/scene/world.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(CameraManager);
void CameraManager::Describe(Type<CameraManager>& type) {
  type.Implements<ICameraService>().Inject(&CameraManager::world);
}

Handle<Camera> CameraManager::MainCamera() {
  if (!mainCamera) mainCamera = Camera::Main(*world);
  return mainCamera;
}

}  // namespace Orvane::Solitaire
