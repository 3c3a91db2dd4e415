/*
 * Finds the graphics under a screen point and measures a graphic on the screen. Hit testing goes
 * through the stage's draw list, drops what is clipped or does not take raycasts, then projects
 * the point into each object's plane and compares it with LocalBounds. A subclass that overrides
 * LocalBounds therefore changes its touchable area as well.
 */
#include "engine/ui/graphic.h"

#include "engine/core/types/type.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/stage.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace Orvane {

ORVANE_TYPE(Graphic);
void Graphic::Describe(Type<Graphic>& type) {
  type.Base<Renderer>()
      .Field("raycastTarget", &Graphic::raycastTarget)
      .Field("raycastPadding", &Graphic::raycastPadding)
      .Field("cover", &Graphic::cover);
}

std::vector<Handle<Graphic>> Graphic::Under(World& world, Vec2 screenPoint) {
  const Stage& stage = world.Get<Stage>();
  const auto touches = [&](const Graphic& graphic, const StageItem& item) {
    if (graphic.cover) return true;
    const auto local =
        stage.ProjectionOf(item.camera).ToPlane(screenPoint, PixelsToWorld(graphic.Owner(), item.inCanvas));
    const Rect area = graphic.LocalBounds();
    // The padding is added in the object's own space, so it grows and shrinks with the object's
    // scale. A point that cannot be projected onto the plane is a miss.
    return local && Rect{area.min - graphic.raycastPadding, area.max + graphic.raycastPadding}.Contains(*local);
  };

  std::vector<Handle<Graphic>> hits;
  // What is withheld is not seen yet, but it is there: it comes between the pointer and what lies beneath.
  for (const StageItem& item : stage.Arrange(true)) {
    if (!item.blocksRaycasts || !item.clip.Contains(screenPoint)) continue;
    auto* graphic = dynamic_cast<Graphic*>(item.renderer);
    if (graphic && graphic->raycastTarget && touches(*graphic, item)) hits.emplace_back(graphic);
  }
  std::ranges::reverse(hits);
  return hits;
}

Rect Graphic::LocalBounds() const { return GetRect() ? rect->LocalRect() : Rect(); }

Rect Graphic::ScreenRect() const {
  const Projection projection = Canvas::ProjectionOf(Owner());
  return cover ? projection.viewport : projection.ToScreen(LocalBounds(), PixelsToWorld(Owner()));
}

RectTransform* Graphic::GetRect() const {
  // The search is repeated until it succeeds, so a rectangle that is added after the first call is
  // still found.
  if (!rect) rect = Owner().GetComponent<RectTransform>();
  return rect.Get();
}

ORVANE_TYPE(Blur);
void Blur::Draw(Painter& painter) const { painter.Blur(color); }

}  // namespace Orvane
