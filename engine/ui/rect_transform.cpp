/*
 * Works out an object's local position and size from its anchors, and takes over moves made by
 * other code. Place writes the position and records it in placedAt; a local position that differs
 * from the record is turned back into an anchored position. Sizes are derived from the parents at
 * each call, so a change of anchors, pivot or size has to be followed by PlaceTree to move what is
 * anchored below.
 */
#include "engine/ui/rect_transform.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/types/serialization.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace Orvane {
namespace {

Rect AnchorsNamed(const Json& name) {
  static const std::map<std::string, Rect> kAnchors{
      {"center", {{.5f, .5f}, {.5f, .5f}}}, {"left", {{0, .5f}, {0, .5f}}},    {"right", {{1, .5f}, {1, .5f}}},
      {"top", {{.5f, 1}, {.5f, 1}}},        {"bottom", {{.5f, 0}, {.5f, 0}}},  {"top_left", {{0, 1}, {0, 1}}},
      {"top_right", {{1, 1}, {1, 1}}},      {"bottom_left", {{0, 0}, {0, 0}}}, {"bottom_right", {{1, 0}, {1, 0}}},
      {"fill", {{0, 0}, {1, 1}}},           {"fill_x", {{0, .5f}, {1, .5f}}},  {"fill_y", {{.5f, 0}, {.5f, 1}}},
      {"fill_top", {{0, 1}, {1, 1}}},       {"fill_bottom", {{0, 0}, {1, 0}}}, {"fill_left", {{0, 0}, {0, 1}}},
      {"fill_right", {{1, 0}, {1, 1}}}};
  const auto found = name.is_string() ? kAnchors.find(name.get<std::string>()) : kAnchors.end();
  if (found != kAnchors.end()) return found->second;
  DataError error(fmt::format("{} is not an anchor", name.dump()));
  error.Under("anchor");
  throw error;
}

}  // namespace

ORVANE_TYPE(RectTransform);
// A new position leaves the rectangle that children are anchored to unchanged in its own space, so
// Place is enough for it. The anchors, pivot and size change that rectangle and need the whole
// tree.
void RectTransform::Describe(Type<RectTransform>& type) {
  type.Base<Component>()
      .Field("anchorMin", &RectTransform::anchorMin)
      .OnChange(&RectTransform::PlaceTree)
      .Field("anchorMax", &RectTransform::anchorMax)
      .OnChange(&RectTransform::PlaceTree)
      .Field("pivot", &RectTransform::pivot)
      .OnChange(&RectTransform::PlaceTree)
      .Field("at", &RectTransform::anchoredPosition)
      .OnChange(&RectTransform::Place)
      .Field("size", &RectTransform::sizeDelta)
      .OnChange(&RectTransform::PlaceTree)
      .Field("placedAt", &RectTransform::placedAt)
      .Shorthand(&RectTransform::ReadShorthand);
}

bool RectTransform::ReadShorthand(RectTransform& self, const Json& json, ReadContext& context) {
  if (!json.is_string() && !json.contains("anchor") && !json.contains("margin")) return false;
  Json rest = json.is_string() ? Json{{"anchor", json}} : json;
  if (rest.contains("anchor")) {
    const Rect anchors = AnchorsNamed(rest["anchor"]);
    self.anchorMin = anchors.min;
    self.anchorMax = anchors.max;
    self.pivot = anchors.Centre();
  }
  const Json margin = rest.value("margin", Json());
  rest.erase("anchor");
  rest.erase("margin");
  // The other members are read after the anchor name, so a pivot that is written out replaces the
  // implied one, and before the margins, which depend on the final pivot.
  ReadMembers(InstanceOf(self), rest, context);
  if (margin.is_null()) return true;

  // Margins count only along the sides that stretch.
  const auto sides = FromJson<Vec4>(margin);
  const Vec2 low(sides[0], sides[3]), high(sides[2], sides[1]);
  for (const int axis : {0, 1}) {
    if (self.anchorMin[axis] == self.anchorMax[axis]) continue;
    // For fill with margins 10, 20, 30, 40, x gets a delta of -40 and a position of 10 - 40 * 0.5
    // = -10. In a parent 200 wide, that spans 10 to 170.
    self.sizeDelta[axis] = -low[axis] - high[axis];
    self.anchoredPosition[axis] = low[axis] + self.sizeDelta[axis] * self.pivot[axis];
  }
  return true;
}

RectTransform& RectTransform::Of(SceneObject& object) {
  const Handle<RectTransform> own = object.GetComponent<RectTransform>();
  return own ? *own : object.AddComponent<RectTransform>();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  // A move by other code is taken over while the old anchors still apply; after the change it
  // would be measured from the wrong point.
  Place();
  anchorMin = min;
  anchorMax = max;
  PlaceTree();
}

void RectTransform::SetPivot(Vec2 newPivot) {
  Place();
  pivot = newPivot;
  PlaceTree();
}

Vec2 RectTransform::AnchoredPosition() const {
  const Vec2 local = Owner().LocalPosition();
  return local == placedAt ? anchoredPosition : local - AnchorPoint();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  anchoredPosition = position;
  // Accepts the current position as its own, or Place would take an outside move for the newer
  // wish and overwrite the position just set.
  placedAt = Owner().LocalPosition();
  Place();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  if (std::exchange(sizeDelta, delta) != delta) PlaceTree();
}

Vec2 RectTransform::Size() const {
  // Anchors 0 and 1 with a delta of -40 in a parent 200 wide give 160.
  return anchorMin == anchorMax ? sizeDelta : sizeDelta + ParentRect().Size() * (anchorMax - anchorMin);
}

void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().Size() * (anchorMax - anchorMin)); }

Rect RectTransform::LocalRect() const {
  const Vec2 size = Size();
  // Pivot (0, 1) with size (300, 90) spans (0, -90) to (300, 0).
  return {-pivot * size, (1.f - pivot) * size};
}

Rect RectTransform::ParentRect() const {
  const RectTransform* outer = Above();
  return outer ? outer->LocalRect() : Rect();
}

Rect RectTransform::ScreenRect() const {
  return Canvas::ProjectionOf(Owner()).ToScreen(LocalRect(), PixelsToWorld(Owner()));
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPoint) const {
  return Canvas::ProjectionOf(Owner()).ToPlane(screenPoint, PixelsToWorld(Owner()));
}

void RectTransform::HandleParentChanged(Keep kept) {
  // Keeping the world pose gives a new local position, so the anchored position is worked back
  // from it. PlaceTree then leaves this object where it is and still places those below.
  if (kept == Keep::WorldPose) {
    placedAt = Owner().LocalPosition();
    anchoredPosition = placedAt - AnchorPoint();
  }
  PlaceTree();
}

const RectTransform* RectTransform::Above() const {
  const SceneObject* parent = Owner().Parent();
  // The cached rectangle is trusted only while it sits on the direct parent, so a change of parent
  // needs no reset. When the nearest one is further up, the search runs at each call.
  if (!above || &above->Owner() != parent) above = parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
  return above.Get();
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  // The pivot also picks the point between the anchors: with anchors 0 and 1 and pivot 0.5, it is
  // the middle of the parent.
  return parent.min + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

void RectTransform::Place() {
  const Vec3 local = Owner().LocalPosition();
  if (Vec2(local) != placedAt) {
    anchoredPosition = AnchoredPosition();
    placedAt = local;
    return;
  }
  const Vec2 wanted = AnchorPoint() + anchoredPosition;
  // Place runs every frame, so differences from rounding must not move the object again and again.
  if (glm::distance(wanted, placedAt) < 1e-3f) return;
  placedAt = wanted;
  Owner().SetLocalPosition({wanted, local.z});
}

void RectTransform::PlaceTree() {
  // Inactive objects are passed over; they are placed when they are enabled.
  Owner().Visit(Search::Active, [](SceneObject& object) {
    if (const auto rect = object.GetComponent<RectTransform>()) rect->Place();
  });
}

}  // namespace Orvane
