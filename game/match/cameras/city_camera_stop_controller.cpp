/*
 * Drives the map camera through one stop per city of the selected world. Enabling rebuilds the
 * stops and picks the starting index, and HandleStarted makes the first move once loading no
 * longer blocks. Each move hides the navigation buttons, announces the new position, then either
 * jumps or flies; both ways end in UpdateButtons, which brings back the buttons that lead
 * somewhere. SelectCity hands the index on as the city's number, so stops and cities must stay in
 * the same order.
 */
#include "game/match/cameras/city_camera_stop_controller.h"

#include "backend/foundation/events/event_service.h"
#include "backend/foundation/utility/blockade.h"
#include "backend/services/asset/asset_service.h"
#include "engine/content/template.h"
#include "engine/scene/instantiate.h"
#include "game/model/blockade_type.h"
#include "game/shell/player/player_data.h"
#include "game/shell/player/player_service.h"
#include "game/shell/scenes/level_selection_service.h"
#include "game/shell/scenes/scene_service.h"
#include "game/widgets/scene/change_camera_stop_event.h"
#include "game/widgets/transport/dynamic_animator.h"

namespace Orvane::Solitaire {

std::optional<int> StartingCity(const WorldConfig& world, int worldIndex, Progression maxPlayed, Progression lastPlayed,
                                bool fromWorldSelection) {
  if ((fromWorldSelection || maxPlayed == lastPlayed) && maxPlayed.world == worldIndex) {
    const bool hasNextCity = maxPlayed.city >= 0 && maxPlayed.city + 1 < std::ssize(world.cities);
    // hasNextCity is tested first and keeps the city index within the list. With 10 levels in city
    // 2, a highest level of 9 gives 9 + 1 == 10 and the map opens at city 3; in the last city it
    // stays where it is.
    const bool movesOn = hasNextCity && maxPlayed.level + 1 == std::ssize(world.cities[maxPlayed.city].levels);
    return maxPlayed.city + (movesOn ? 1 : 0);
  }
  return lastPlayed.world == worldIndex ? std::optional(lastPlayed.city) : std::nullopt;
}

ORVANE_TYPE(CityCameraStopController);
void CityCameraStopController::Describe(Type<CityCameraStopController>& type) {
  type.Base<AbstractCameraStopController>()
      .Inject(&CityCameraStopController::eventService)
      .Inject(&CityCameraStopController::levelSelectionService)
      .Inject(&CityCameraStopController::playerService)
      .Inject(&CityCameraStopController::sceneService)
      .Inject(&CityCameraStopController::blockade)
      .Inject(&CityCameraStopController::assetService)
      .Field("cameraContainer", &CityCameraStopController::cameraContainer)
      .Field("worldIconContainer", &CityCameraStopController::worldIconContainer)
      .Field("navigationButton", &CityCameraStopController::navigationButton)
      .Field("onBeginMovement", &CityCameraStopController::onBeginMovement)
      .Field("onReachDestination", &CityCameraStopController::onReachDestination)
      .Method("SelectCity", &CityCameraStopController::SelectCity);
}

void CityCameraStopController::HandleEnabled() {
  const WorldConfig& world = *levelSelectionService->GetSelectedWorld();
  ClearAllStopPoints();
  for (const City& city : world.cities) AddStopPoint(city.stopPoint);
  CreateWorldIcon();

  const PlayerData& player = playerService->GetPlayerData();
  const auto city = StartingCity(world, levelSelectionService->SelectedWorld(), player.MaxPlayed(), player.LastPlayed(),
                                 sceneService->PreviousScene() == kWorldSelectionScene);
  // Clearing the stops kept the index, so a world without a starting city opens at the index held
  // before.
  stops.SetIndex(city.value_or(stops.Index()));
  cameraContainer->endAnimationAction = {this, &CityCameraStopController::UpdateButtons};
}

void CityCameraStopController::HandleStarted() {
  blockade->WhenNotBlocked(BlockadeType::Loading, {this, &CityCameraStopController::SetCurrentStop});
}

void CityCameraStopController::CreateWorldIcon() {
  if (!worldIconContainer) return;
  const auto show = [this](const std::shared_ptr<Template>& icon) {
    if (icon) Instantiate(icon->Root(), worldIconContainer);
  };
  assetService->Load<Template>(levelSelectionService->GetSelectedWorld()->levelSelectView, {this, show});
}

void CityCameraStopController::SetCurrentStop() {
  // The base call comes first because everything below works from currentStopPoint.
  AbstractCameraStopController::SetCurrentStop();
  for (const auto& button : navigationButton) button->SetActive(false);
  eventService->Raise(ChangeCameraStopEvent(currentStopPoint.position));
  // The exchange clears the flag, so only the first move jumps. No animation ends in that case,
  // hence the direct call of UpdateButtons, and onReachDestination then runs without an
  // onBeginMovement before it.
  if (std::exchange(skipAnimation, false)) {
    cameraContainer->Owner().SetPosition(currentStopPoint.position);
    cameraContainer->Owner().SetEulerAngles(currentStopPoint.rotation);
    UpdateButtons();
  } else {
    onBeginMovement();
    cameraContainer->Animate("Go", currentStopPoint.position, FromEuler(currentStopPoint.rotation), Vec3(1), false);
  }
}

void CityCameraStopController::UpdateButtons() {
  const auto cityCount = std::ssize(levelSelectionService->GetSelectedWorld()->cities);
  // The first button leads to index - 1 and the step of 2 passes over the current city. At city 2
  // of 3 the destinations are 1 and 3, so the first button shows and the second stays hidden.
  int destination = CurrentStopIndex() - 1;
  for (const auto& button : navigationButton) {
    button->SetActive(destination >= 0 && destination < cityCount);
    destination += 2;
  }
  onReachDestination();
}

void CityCameraStopController::SelectCity() { levelSelectionService->SelectCity(CurrentStopIndex()); }

}  // namespace Orvane::Solitaire
