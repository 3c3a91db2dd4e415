/*
 * Switches a canvas object on and off: an enabled TogglePlayerCanvas hands its flag to
 * PlayerCanvasCamera, which sets the object's active state.
 */
#include "game/shell/player/player_canvas_camera.h"

#include "engine/core/types/type.h"
#include "engine/scene/scene_object.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(PlayerCanvasCamera);
void PlayerCanvasCamera::Describe(Type<PlayerCanvasCamera>& type) {
  type.Base<Component>().Field("playerCanvas", &PlayerCanvasCamera::playerCanvas);
}

// The state lasts until the next call, since disabling a toggle does not restore it.
void PlayerCanvasCamera::SetCanvasEnabled(bool isEnabled) { playerCanvas->SetActive(isEnabled); }

ORVANE_TYPE(TogglePlayerCanvas);
void TogglePlayerCanvas::Describe(Type<TogglePlayerCanvas>& type) {
  type.Base<Component>()
      .Inject(&TogglePlayerCanvas::playerCanvas)
      .Field("enableCanvas", &TogglePlayerCanvas::enableCanvas);
}

}  // namespace Orvane::Solitaire
