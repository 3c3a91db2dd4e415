#include "game/match/scenery/screen_cover.h"

#include "engine/core/types/type.h"
#include "engine/graphics/screen.h"
#include "engine/scene/world.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(ScreenCover);
void ScreenCover::Describe(Type<ScreenCover>& type) { type.Base<Component>().Field("anchorY", &ScreenCover::anchorY); }

void ScreenCover::HandleLateUpdate() {
  const auto& screen = GetWorld().Get<Screen>();
  const Vec2 frames = screen.Size() / screen.Frame().Size();
  const float scale = std::max(frames.x, frames.y);
  const float slack = (scale - frames.y) * kLayoutSize.y / 2 / kPixelsPerUnit;
  Owner().SetLocalScale({scale, scale, 1});
  Owner().SetLocalPosition({0, std::clamp(anchorY * (1 - scale), -slack, slack), Owner().LocalPosition().z});
}

}  // namespace Orvane::Solitaire
