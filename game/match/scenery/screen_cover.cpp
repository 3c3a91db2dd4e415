/*
 * Scales its object on each late update by the largest of three ratios, so that the sides, the top
 * and the bottom all reach the window's edge.
 */
#include "game/match/scenery/screen_cover.h"

#include "engine/core/types/type.h"
#include "engine/graphics/screen.h"
#include "engine/scene/world.h"

namespace Orvane::Solitaire {

ORVANE_TYPE(ScreenCover);
void ScreenCover::Describe(Type<ScreenCover>& type) {
  type.Base<Component>().Field("anchorY", &ScreenCover::anchorY).Field("bottomY", &ScreenCover::bottomY);
}

void ScreenCover::HandleLateUpdate() {
  const auto& screen = GetWorld().Get<Screen>();
  const Vec2 frameCorner = kLayoutSize / kPixelsPerUnit / 2.f;
  const Vec2 windowCorner = frameCorner * screen.Size() / screen.Frame().Size();
  const float scale = std::max({windowCorner.x / frameCorner.x, (windowCorner.y - anchorY) / (frameCorner.y - anchorY),
                                (windowCorner.y + anchorY) / (anchorY - bottomY)});
  Owner().SetLocalScale({scale, scale, 1});
  // Keeps anchorY in place: with anchorY 2 and scale 1.5 the object moves by -1, and 2 * 1.5 - 1
  // is 2 again.
  Owner().SetLocalPosition({0, anchorY * (1 - scale), Owner().LocalPosition().z});
}

}  // namespace Orvane::Solitaire
