/*
 * Waits a frame, asks the world for the scene, then idles frame by frame until the world reports
 * it loaded and the handler completes the operation.
 */
#include "game/shell/scenes/load_scene_operation.h"

#include "engine/scene/world.h"

namespace Orvane::Solitaire {

LoadSceneOperation::LoadSceneOperation(World& world, std::string sceneName)
    : world(&world), sceneName(std::move(sceneName)) {}

Routine LoadSceneOperation::Run() {
  co_yield NextFrame{};
  world->LoadScene(sceneName);
  // Subscribed after the request, so one that throws leaves no handler behind.
  world->sceneLoaded += {this, &LoadSceneOperation::OnSceneLoaded};
  while (IsRunning()) co_yield NextFrame{};
}

void LoadSceneOperation::OnSceneLoaded() {
  world->sceneLoaded -= {this, &LoadSceneOperation::OnSceneLoaded};
  Complete();
}

}  // namespace Orvane::Solitaire
