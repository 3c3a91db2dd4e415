// A rectangle anchored in its parent's, in layout pixels with y up. It decides its object's local x and y; moving the
// object by other means is taken over into the anchored position. Setters take effect at once, for the children too.
//
//   rect: {anchor: top_left, at: [40, -40], size: [300, 90]}
//   rect: {anchor: fill, margin: [left, top, right, bottom]}
//   rect: fill
//
// `anchor` sets the anchors and the pivot: center, left, right, top, bottom, top_left, top_right, bottom_left,
// bottom_right, fill, fill_x, fill_y, or fill_top, fill_bottom, fill_left, fill_right for a bar along that edge.
#pragma once

#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/parent_listener.h"

namespace Orvane {

class ReadContext;

class RectTransform : public Component, public IParentListener {
 public:
  static void Describe(Type<RectTransform>& type);

  // The object's own, added if it has none.
  static RectTransform& Of(SceneObject& object);

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 newPivot);
  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  // How much larger it is than the span of its anchors.
  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 delta);

  Vec2 Size() const;
  void SetSize(Vec2 size);
  // Round the object's origin, which is the pivot.
  Rect LocalRect() const;
  // The nearest rectangle above, in the parent's space; empty when there is none.
  Rect ParentRect() const;

  // The upright box round it on the screen.
  Rect ScreenRect() const;
  // Where a screen point falls in the object's own space; none when it is scaled to nothing or seen edge-on.
  std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;

 protected:
  void HandleEnabled() override { Place(); }
  void HandleLateUpdate() override { Place(); }
  void HandleParentChanged(Keep kept) override;

 private:
  static bool ReadShorthand(RectTransform& self, const Json& json, ReadContext& context);
  const RectTransform* Above() const;
  Vec2 AnchorPoint() const;
  void Place();
  void PlaceTree();

  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 anchoredPosition{0};
  Vec2 sizeDelta{0};
  // The local position that it last gave its object: any other means that something else has moved it.
  Vec2 placedAt{0};
  mutable Handle<RectTransform> above;
};

}  // namespace Orvane
