#include "game/match/cameras/match_container.h"

#include "engine/core/types/type.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/world.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(MatchContainer);
void MatchContainer::Describe(Type<MatchContainer>& type) {
  type.Base<Component>()
      .Field("mainCamera", &MatchContainer::mainCamera)
      .Field("targetAspect", &MatchContainer::targetAspect);
}

void MatchContainer::HandleUpdate() {
  if (!mainCamera) return;
  const Vec2 screen = GetWorld().Get<Screen>().Size();
  const float ratio = screen.x / screen.y / targetAspect;
  mainCamera->viewport = Rect::Around(Vec2(0.5f), ratio < 1 ? Vec2(1, ratio) : Vec2(1 / ratio, 1));
  // A camera otherwise takes the shape of its frame from the viewport's shares, and would shrink the table again.
  mainCamera->SetAspect(targetAspect);
}

}  // namespace Orvane::Solitaire
