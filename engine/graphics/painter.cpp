/*
 * Projects flat shapes from an object's layout pixels to screen pixels and appends them to the
 * draw list as batches of triangles. Begin() comes first for an object, since it sets the
 * projection, transform, opacity and clip that the drawing calls read. A call that is not culled
 * picks a batch through Use(), which extends the last one where it can, then adds vertices and
 * indices to list.batches.back(). Colours are packed with alpha multiplied in, so a change of
 * blend needs no new batch.
 */
#include "engine/graphics/painter.h"

#include "engine/graphics/sprite.h"

namespace Orvane {
namespace {

// What is nearer to a perspective camera than this, in world units, is not drawn.
constexpr float kNearPlane = 0.05f;
// The device maps textures without perspective, so a quad that recedes is cut into this many cells each way.
constexpr int kPerspectiveCells = 12;
// A copy a little larger than it is drawn stays sharp between pixels, and steps of an eighth of a halving keep the
// sizes few.
constexpr float kSharpnessBias = 0.05f;
constexpr float kStepsPerHalving = 8;

constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};
// Joins the four corners of a quad to four more round it.
constexpr int kRimIndices[] = {0, 4, 5, 0, 5, 1, 1, 5, 6, 1, 6, 2, 2, 6, 7, 2, 7, 3, 3, 7, 4, 3, 4, 0};

std::uint8_t ToByte(float value) {
  return value <= 0 ? 0 : value >= 1 ? 255 : static_cast<std::uint8_t>(value * 255 + 0.5f);
}

Vec3 Xyw(const Vec4& vector) { return {vector.x, vector.y, vector.w}; }

Rect Cell(const Rect& whole, Vec2 cell) {
  const Vec2 size = whole.Size() / float(kPerspectiveCells);
  return {whole.min + size * cell, whole.min + size * (cell + 1.f)};
}

}  // namespace

int Painter::ShrinkSteps(float shrinkage) {
  // A shrinkage of 2 gives (1 - 0.05) * 8 = 7.6, so 7 steps, and Shrinkage(7) is about 1.83. The
  // least input of 0.25 keeps the logarithm finite at zero and the result no lower than -17.
  return static_cast<int>(std::floor((std::log2(std::max(shrinkage, 0.25f)) - kSharpnessBias) * kStepsPerHalving));
}

float Painter::Shrinkage(int steps) { return std::exp2(static_cast<float>(steps) / kStepsPerHalving); }

void Painter::Begin(const Projection& view, const Mat4& pixelsToWorld, float opacity, const Rect& clipRect) {
  projection = view;
  alpha = opacity;
  clip = clipRect;
  blend = Blend::Normal;
  SetTransform(pixelsToWorld);
}

void Painter::SetTransform(const Mat4& pixelsToWorld) {
  toWorld = pixelsToWorld;
  // Shapes lie at local z = 0, so the third column is not needed: a point projects as origin +
  // xAxis * x + yAxis * y, divided by w.
  xAxis = Xyw(projection.matrix * toWorld[0]);
  yAxis = Xyw(projection.matrix * toWorld[1]);
  origin = Xyw(projection.matrix * toWorld[3]);
  const float w = std::max(origin.z, kNearPlane);
  // The length of the derivative of the projected point along an axis, taken at the origin.
  // Clamping w keeps it finite when the origin is at or behind the camera.
  const auto stretch = [&](const Vec3& axis) {
    return std::hypot(axis.x - origin.x * axis.z / w, axis.y - origin.y * axis.z / w) / w;
  };
  magnification = {stretch(xAxis), stretch(yAxis)};
}

void Painter::Picture(const std::shared_ptr<Sprite>& sprite, const Rect& area, const Color& color, const Rect& uv) {
  const bool turned = std::abs(xAxis.x * xAxis.y) > 1e-4f * magnification.x * magnification.x;
  if (!turned || Recedes() || magnification.y <= 0) return Quad(sprite, area, color, uv);
  if (OutOfSight(area)) return;

  // The device does not smooth the edges of triangles, so the picture fades out over a rim one pixel wide.
  UseSprite(sprite, area.Size(), uv.Size());
  const int first = list.batches.back().vertexCount;
  // A magnification of 2 makes this 0.25 layout pixels. Half the area is the limit, so that the
  // inner corners of a very thin picture meet but do not cross.
  const Vec2 halfPixel = glm::min(0.5f / magnification, area.Size() / 2.f);
  const Vec2 uvInset = uv.Size() * halfPixel / area.Size();
  const DrawColor packed = Pack(color);
  AddCorners({area.min + halfPixel, area.max - halfPixel}, {uv.min + uvInset, uv.max - uvInset}, packed, packed);
  AddCorners({area.min - halfPixel, area.max + halfPixel}, uv, {}, {});
  AddIndices(kQuadIndices, first);
  AddIndices(kRimIndices, first);
}

void Painter::Quad(const std::shared_ptr<Sprite>& sprite, const Rect& area, const Color& color, const Rect& uv) {
  if (OutOfSight(area)) return;
  UseSprite(sprite, area.Size(), uv.Size());
  const DrawColor packed = Pack(color);
  if (!Recedes()) return AddQuad(area, uv, packed, packed);
  // AddQuad() drops cells one by one, so a plane that runs behind the camera loses only the cells
  // that reach there.
  for (int y = 0; y < kPerspectiveCells; ++y) {
    for (int x = 0; x < kPerspectiveCells; ++x) AddQuad(Cell(area, {x, y}), Cell(uv, {x, y}), packed, packed);
  }
}

void Painter::Mesh(const std::shared_ptr<Sprite>& sprite, std::span<const Vertex> vertices,
                   std::span<const int> indices) {
  if (indices.empty()) return;
  Rect area{Vec2(INFINITY), Vec2(-INFINITY)};
  Rect uv = area;
  for (const Vertex& vertex : vertices) {
    area = area.Union({vertex.position, vertex.position});
    uv = uv.Union({vertex.uv, vertex.uv});
  }
  // A mesh is not cut into cells, so one corner of its bounding box behind the near plane drops
  // all of it.
  if (OutOfSight(area) || Behind(area)) return;
  UseSprite(sprite, area.Size(), uv.Size());
  const int first = list.batches.back().vertexCount;
  for (const Vertex& v : vertices) AddVertex(v.position.x, v.position.y, v.uv.x, v.uv.y, Pack(v.color));
  AddIndices(indices, first);
}

void Painter::Glyph(int page, const Rect& area, const Rect& uv, const Color& bottom, const Color& top) {
  Use(DrawBatch::Source::Glyphs, nullptr, page);
  AddQuad(area, uv, Pack(bottom), Pack(top));
}

void Painter::Blur(const Color& tint) {
  Use(DrawBatch::Source::Blur, nullptr, 0);
  const DrawColor color = Pack(tint);
  // These are screen pixels already, so they bypass AddVertex() and the vertex count is set by
  // hand. Use() opens a new batch for a blur, which is why the count is 4 and the indices start at
  // 0.
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
    list.vertices.push_back({corner.x * list.size.x, corner.y * list.size.y, color, corner.x, corner.y});
  }
  list.batches.back().vertexCount = 4;
  AddIndices(kQuadIndices, 0);
}

Rect Painter::VisibleArea() const {
  const Rect& view = projection.viewport;
  Rect area{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec2 corner : {view.min, view.max, Vec2(view.min.x, view.max.y), Vec2(view.max.x, view.min.y)}) {
    const std::optional<Vec2> point = projection.ToPlane(corner, toWorld);
    if (!point) return {};
    area = area.Union({*point, *point});
  }
  return area;
}

bool Painter::OutOfSight(const Rect& area) const {
  if (area.Empty()) return true;
  // The test below needs one w for the whole shape; a receding one is left to the depth checks in
  // AddQuad() and Mesh().
  if (Recedes()) return false;
  if (origin.z < kNearPlane) return true;
  const float x = (area.min.x + area.max.x) / 2, y = (area.min.y + area.max.y) / 2;
  const float halfWidth = area.max.x - x, halfHeight = area.max.y - y;
  // Compares the upright box round the projected shape with the clip on one axis. A centre of 100
  // and a reach of 50 miss a clip that starts at 160, as 150 < 160; a box that only touches the
  // clip is kept.
  const auto misses = [&](int axis) {
    const float centre = (origin[axis] + xAxis[axis] * x + yAxis[axis] * y) / origin.z;
    const float reach = (std::abs(xAxis[axis]) * halfWidth + std::abs(yAxis[axis]) * halfHeight) / origin.z;
    return reach <= 0 || centre + reach < clip.min[axis] || centre - reach > clip.max[axis];
  };
  return misses(0) || misses(1);
}

bool Painter::Behind(const Rect& area) const {
  // w is linear in x and y, so its least value over the area is at a corner and each axis can be
  // minimised alone.
  const float nearest = origin.z + std::min(xAxis.z * area.min.x, xAxis.z * area.max.x) +
                        std::min(yAxis.z * area.min.y, yAxis.z * area.max.y);
  return nearest < kNearPlane;
}

void Painter::Use(DrawBatch::Source source, const std::shared_ptr<Sprite>& sprite, int variant) {
  // Only the last batch may grow, as joining an earlier one would change what covers what.
  if (!list.batches.empty() && source != DrawBatch::Source::Blur) {
    const DrawBatch& last = list.batches.back();
    if (last.source == source && last.sprite == sprite && last.variant == variant && last.clip == clip) return;
  }
  list.batches.push_back({.source = source,
                          .sprite = sprite,
                          .variant = variant,
                          .clip = clip,
                          .firstVertex = static_cast<int>(list.vertices.size()),
                          .firstIndex = static_cast<int>(list.indices.size())});
}

void Painter::UseSprite(const std::shared_ptr<Sprite>& sprite, Vec2 areaSize, Vec2 uvSize) {
  int steps = 0;
  // Layout pixels of the sprite per screen pixel: 200 drawn 100 wide at a magnification of 1 give
  // 2, hence 7 steps. A flipped uv has a negative size, so its absolute value is taken.
  if (sprite) {
    // By the side that shrinks less: a card that is being turned over must not blur.
    const Vec2 shrinkage = sprite->size * glm::abs(uvSize) / glm::max(areaSize * magnification, Vec2(1e-3f));
    steps = ShrinkSteps(std::min(shrinkage.x, shrinkage.y));
  }
  Use(DrawBatch::Source::Sprite, sprite, steps);
}

void Painter::AddVertex(float x, float y, float u, float v, DrawColor color) {
  // The divisions rely on callers having ruled out a w below the near plane, through OutOfSight()
  // or Behind().
  const float w = origin.z + xAxis.z * x + yAxis.z * y;
  list.vertices.push_back({(origin.x + xAxis.x * x + yAxis.x * y) / w,
                           list.size.y - (origin.y + xAxis.y * x + yAxis.y * y) / w, color,
                           // The device refuses a whole batch for one coordinate that rounding has put out of range.
                           u < 0   ? 0
                           : u > 1 ? 1
                                   : u,
                           v < 0   ? 1
                           : v > 1 ? 0
                                   : 1 - v});
  ++list.batches.back().vertexCount;
}

void Painter::AddCorners(const Rect& area, const Rect& uv, DrawColor bottom, DrawColor top) {
  AddVertex(area.min.x, area.min.y, uv.min.x, uv.min.y, bottom);
  AddVertex(area.max.x, area.min.y, uv.max.x, uv.min.y, bottom);
  AddVertex(area.max.x, area.max.y, uv.max.x, uv.max.y, top);
  AddVertex(area.min.x, area.max.y, uv.min.x, uv.max.y, top);
}

void Painter::AddQuad(const Rect& area, const Rect& uv, DrawColor bottom, DrawColor top) {
  if (Behind(area)) return;
  const int first = list.batches.back().vertexCount;
  AddCorners(area, uv, bottom, top);
  AddIndices(kQuadIndices, first);
}

void Painter::AddIndices(std::span<const int> indices, int firstVertex) {
  // Indices count from the batch's first vertex, not the list's: the second quad of a batch adds
  // 4, 5, 6, 4, 6, 7.
  for (const int index : indices) list.indices.push_back(firstVertex + index);
  list.batches.back().indexCount += static_cast<int>(indices.size());
}

DrawColor Painter::Pack(const Color& color) const {
  // White at alpha 0.5 under an opacity of 0.5 packs to 64 in all four channels. Additive sends
  // the same colour with alpha 0, so that premultiplied blending takes nothing from what lies
  // behind.
  const float opacity = std::min(color.a * alpha, 1.f);
  return {ToByte(color.r * opacity), ToByte(color.g * opacity), ToByte(color.b * opacity),
          ToByte(blend == Blend::Additive ? 0 : opacity)};
}

}  // namespace Orvane
