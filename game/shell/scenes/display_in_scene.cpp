/*
 * Shows or hides its owner by the scene last loaded and an optional flag, with the alternative
 * object in the opposite state. Both a scene load and a change of the flags run Evaluate.
 */
#include "game/shell/scenes/display_in_scene.h"

#include "engine/scene/scene_object.h"
#include "game/shell/events/app_events.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(DisplayInScene);
void DisplayInScene::Describe(Type<DisplayInScene>& type) {
  type.Base<OVBehaviour>()
      .Inject(&DisplayInScene::flags)
      .Field("action", &DisplayInScene::action)
      .Field("alternative", &DisplayInScene::alternative)
      .Field("flagName", &DisplayInScene::flagName)
      .Field("scenes", &DisplayInScene::scenes);
}

void DisplayInScene::Evaluate() {
  const bool listed = std::ranges::count(scenes, currentScene) > 0;
  // Show needs the scene to be listed, and another action needs it not to be. A named flag that is
  // false hides the owner either way.
  const bool shown =
      listed == (action == DisplayAction::Show) && (flagName.empty() || flags->Value().Get<bool>(flagName));
  Owner().SetActive(shown);
  if (alternative) alternative->SetActive(!shown);
}

void DisplayInScene::HandleCreated() {
  eventService->AddListener<SceneLoadedEvent>(this, &DisplayInScene::OnSceneLoaded);
  if (!flagName.empty()) flags->Subscribe({this, &DisplayInScene::Evaluate});
}

void DisplayInScene::OnSceneLoaded(const SceneLoadedEvent& event) {
  currentScene = event.name;
  Evaluate();
}

}  // namespace Orvane::Solitaire
