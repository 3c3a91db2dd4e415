/*
 * Turns a spline into a line of points across the owner's rectangle, lengthens it at both ends,
 * and draws it as two strips with a row of dots on top. Follow() rebuilds the line and the limit
 * up to which dots are lit. The drawing methods only read them, so a changed rectangle shows at
 * the next Follow().
 */
#include "game/ui/selection/track/level_track_road.h"

#include <algorithm>

#include "engine/core/types/type.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/selection/track/spline.h"

namespace Orvane::Solitaire {

namespace {

constexpr int kCurveSteps = 120;
constexpr int kEaseSteps = 10;

// Goes on from the last point in the direction that the line has there, and levels out.
void Extend(std::vector<Vec2>& line, float easeOut, float runOn) {
  const Vec2 end = line.back();
  const Vec2 way = end - line[line.size() - 2];
  // Scaled so that x is 1 or -1 and y is the slope: (-4, 2) becomes (-1, 0.5). The last two points
  // must differ in x.
  const Vec2 heading = way / std::abs(way.x);
  for (int step = 1; step <= kEaseSteps; ++step) {
    const float t = static_cast<float>(step) / kEaseSteps;
    // The slope fades as 1 - t, so y changes by half of what a straight run would give: slope 0.5
    // over 100 pixels ends 25 away, and level.
    line.push_back(end + heading * easeOut * Vec2(t, t - t * t / 2));
  }
  // One level pixel gives the long last stretch upright cross-sections, since DrawStrip() takes
  // each direction from a point's neighbours.
  line.push_back(line.back() + Vec2(heading.x, 0));
  line.emplace_back(end.x + heading.x * runOn, line.back().y);
}

}  // namespace

ORVANE_TYPE(LevelTrackRoad);
void LevelTrackRoad::Describe(Type<LevelTrackRoad>& type) {
  type.Base<Renderer>()
      .Field("surface", &LevelTrackRoad::surface)
      .Field("edge", &LevelTrackRoad::edge)
      .Field("dot", &LevelTrackRoad::dot)
      .Field("travelledDot", &LevelTrackRoad::travelledDot)
      .Field("edgeOffset", &LevelTrackRoad::edgeOffset)
      .Field("dotSpacing", &LevelTrackRoad::dotSpacing)
      .Field("easeOut", &LevelTrackRoad::easeOut)
      .Field("runOn", &LevelTrackRoad::runOn);
}

void LevelTrackRoad::Follow(const Spline& spline, float travelled) {
  const Rect area = RectTransform::Of(Owner()).LocalRect();
  line.clear();
  // Backwards, so that the left end comes last, where Extend() can lengthen it; after the reversal
  // the right end does.
  for (int step = kCurveSteps; step >= 0; --step) {
    line.push_back(area.min + area.Size() * spline.Sample(static_cast<float>(step) / kCurveSteps));
  }
  Extend(line, easeOut, runOn);
  std::ranges::reverse(line);
  Extend(line, easeOut, runOn);
  travelledTo = std::lerp(area.min.x, area.max.x, travelled);
}

void LevelTrackRoad::Draw(Painter& painter) const {
  if (line.empty()) return;
  DrawStrip(painter, edge, edgeOffset);
  DrawStrip(painter, surface, Vec2(0));
  DrawDots(painter);
}

void LevelTrackRoad::DrawStrip(Painter& painter, const std::shared_ptr<Sprite>& disc, Vec2 offset) const {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  const int last = static_cast<int>(line.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    const Vec2 way = glm::normalize(line[std::min(i + 1, last)] - line[std::max(i - 1, 0)]);
    const Vec2 left = Vec2(-way.y, way.x) * disc->size.y / 2.f;
    vertices.push_back({line[i] + offset - left, {0.5f, 0}, color});
    vertices.push_back({line[i] + offset + left, {0.5f, 1}, color});
    if (i == last) break;
    for (const int corner : {0, 1, 2, 1, 3, 2}) indices.push_back(2 * i + corner);
  }
  painter.Mesh(disc, vertices, indices);
}

void LevelTrackRoad::DrawDots(Painter& painter) const {
  float ahead = 0;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const float length = glm::distance(line[i - 1], line[i]);
    // The distance to the next dot carries over from segment to segment: with a spacing of 32, a
    // segment of 50 has dots at 0 and 32, and the next one starts at 14. The floor of 1 keeps a
    // spacing of zero from looping forever.
    for (; ahead < length; ahead += std::max(dotSpacing, 1.f)) {
      const Vec2 at = glm::mix(line[i - 1], line[i], ahead / length);
      const std::shared_ptr<Sprite>& sprite = at.x < travelledTo ? travelledDot : dot;
      painter.Picture(sprite, Rect::Around(at, sprite->size), color);
    }
    ahead -= length;
  }
}

void LevelTrackRoad::ListSprites(std::vector<std::shared_ptr<Sprite>>& sprites) const {
  sprites.insert(sprites.end(), {surface, edge, dot, travelledDot});
}

}  // namespace Orvane::Solitaire
