/*
 * Draws a sprite or a plain colour over its rectangle, or centred on the object's origin at its
 * preferred size when there is no rectangle.
 */
#include "engine/ui/image.h"

#include "engine/core/types/type.h"
#include "engine/ui/rect_transform.h"

namespace Orvane {

ORVANE_TYPE(Image);
void Image::Describe(Type<Image>& type) { type.Base<Graphic>().Base<SpriteLook>(); }

void Image::Draw(Painter& painter) const {
  Paint(painter, cover ? Covering(painter, LocalBounds()) : LocalBounds(), color * stateTint);
}

Rect Image::LocalBounds() const { return GetRect() ? Graphic::LocalBounds() : Rect::Around(Vec2(0), PreferredSize()); }

void Image::HandleCreated() {
  RectTransform* own = GetRect();
  // Stretched anchors already take their size from the parent, so only a rectangle with equal
  // anchors is filled in.
  if (own && own->AnchorMin() == own->AnchorMax() && own->SizeDelta() == Vec2(0)) own->SetSizeDelta(PreferredSize());
}

}  // namespace Orvane
