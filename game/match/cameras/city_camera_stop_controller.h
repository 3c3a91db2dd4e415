// Flies the camera of a world's map from city to city, starting at the one where the player has something to do.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/call_list.h"
#include "game/match/cameras/camera_stop_controller.h"
#include "game/shell/player/progression.h"

namespace Orvane::Backend {
class IAssetService;
class IBlockade;
class IEventService;
}  // namespace Orvane::Backend

namespace Orvane::Solitaire {

class DynamicAnimator;
class ILevelSelectionService;
class IPlayerService;
class ISceneService;

// The city of that world to open its map at: where the player goes on, unless they come from replaying an earlier
// level. None when they have not played there.
std::optional<int> StartingCity(const WorldConfig& world, int worldIndex, Progression maxPlayed, Progression lastPlayed,
                                bool fromWorldSelection);

class CityCameraStopController : public AbstractCameraStopController {
 public:
  static void Describe(Type<CityCameraStopController>& type);

  // The first time, the camera is put there at once.
  void SetCurrentStop() override;
  void SelectCity();

 protected:
  void HandleEnabled() override;
  void HandleStarted() override;

 private:
  void CreateWorldIcon();
  void UpdateButtons();

  Handle<Backend::IEventService> eventService;
  Handle<ILevelSelectionService> levelSelectionService;
  Handle<IPlayerService> playerService;
  Handle<ISceneService> sceneService;
  Handle<Backend::IBlockade> blockade;
  Handle<Backend::IAssetService> assetService;

  // The camera's rig, whose animator has the flight "Go".
  Handle<DynamicAnimator> cameraContainer;
  Handle<SceneObject> worldIconContainer;
  // To the previous city, and to the next.
  std::vector<Handle<SceneObject>> navigationButton;
  CallList<> onBeginMovement, onReachDestination;

  bool skipAnimation = true;
};

}  // namespace Orvane::Solitaire
