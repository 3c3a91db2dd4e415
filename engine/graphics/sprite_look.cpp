/*
 * Paints a sprite or plain colour into an area, with flips, partial fills, nine-slice borders and
 * a glow. Paint() fits the area and runs PaintOnce() once, or twice when there is emission.
 * PaintOnce() sends radial fills to a fan, sprites with borders to a 4 by 4 grid and the rest to
 * Painter::Picture(). A radial fill is chosen before the borders are looked at, so it ignores
 * them.
 */
#include "engine/graphics/sprite_look.h"

#include "engine/core/types/type.h"

namespace Orvane {
namespace {

// Where the three bands of a nine-slice begin and end along one axis, in the area and in the picture.
struct Bands {
  std::array<float, 4> position;
  std::array<float, 4> uv;
};

Bands BandsAlong(const SpriteLook& look, int axis, float from, float to, float scale) {
  const Sprite& sprite = *look.sprite;
  // The slice runs left, top, right, bottom while y points up, so the low border is left or
  // bottom. With a size of 100, borders of 20 and 10, scale 1 and an area from 0 to 300, positions
  // are 0, 20, 290, 300 and uv 0, 0.2, 0.9, 1. Flipped, they are 0, 10, 280, 300 and 1, 0.9, 0.2,
  // 0.
  const float low = sprite.slice[axis == 0 ? 0 : 3], high = sprite.slice[axis == 0 ? 2 : 1];
  const float size = sprite.size[axis];
  if (axis == 0 ? look.flipX : look.flipY) {
    return {{from, from + high * scale, to - low * scale, to}, {1, 1 - high / size, low / size, 0}};
  }
  return {{from, from + low * scale, to - high * scale, to}, {0, low / size, 1 - high / size, 1}};
}

void PaintSliced(const SpriteLook& look, Painter& painter, const Rect& area, const Color& tint) {
  // Borders that do not fit shrink by the same factor both ways, so that round corners stay round.
  const Vec4 slice = look.sprite->slice;
  // Borders of 40 in an area of 20 give 0.5. Where there are no borders the tiny divisor makes the
  // room huge, so that axis does not limit the scale.
  const Vec2 room = area.Size() / glm::max(Vec2(slice[0] + slice[2], slice[1] + slice[3]), Vec2(1e-3f));
  const float scale = std::min({look.sliceScale, room.x, room.y});
  const Bands across = BandsAlong(look, 0, area.min.x, area.max.x, scale);
  const Bands up = BandsAlong(look, 1, area.min.y, area.max.y, scale);

  std::array<Vertex, 16> vertices;
  for (int i = 0; i < 16; ++i) {
    vertices[i] = {{across.position[i % 4], up.position[i / 4]}, {across.uv[i % 4], up.uv[i / 4]}, tint};
  }
  static constexpr auto kIndices = [] {
    std::array<int, 54> indices{};
    auto next = indices.begin();
    // The lower left vertex of each of the nine cells; 3, 7 and 11 end a row and start no cell.
    // Corner 5 gives 5, 6, 10 and 5, 10, 9.
    for (const int corner : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
      for (const int step : {0, 1, 5, 0, 5, 4}) *next++ = corner + step;
    }
    return indices;
  }();
  painter.Mesh(look.sprite, vertices, kIndices);
}

Rect PartOf(const Rect& whole, const Rect& part) {
  // Also holds for a flipped uv, whose size is negative: u from 1 to 0 with a part from 0 to 0.25
  // gives 1 to 0.75.
  return {whole.min + whole.Size() * part.min, whole.min + whole.Size() * part.max};
}

Rect LinearPart(Fill fill, float amount) {
  switch (fill) {
    case Fill::Left:
      // The fill is named for the way it grows: Left at 0.25 covers 0.75 to 1, starting at the
      // right edge.
      return {{1 - amount, 0}, {1, 1}};
    case Fill::Up:
      return {{0, 0}, {1, amount}};
    case Fill::Down:
      return {{0, 1 - amount}, {1, 1}};
    default:
      return {{0, 0}, {amount, 1}};
  }
}

// A fan from the centre to the border, through each corner that it passes.
void PaintRadial(const SpriteLook& look, Painter& painter, const Rect& area, const Rect& uv, const Color& tint) {
  std::vector<Vertex> vertices{{area.Centre(), uv.Centre(), tint}};
  std::vector<int> indices;
  const auto reach = [&](float turns) {
    const float angle = glm::radians(look.fill == Fill::Clockwise ? 360 * turns : -360 * turns);
    Vec2 way(std::sin(angle), std::cos(angle));
    // Stretches the direction until its longer side is 0.5, which puts it on the border: an eighth
    // of a turn clockwise becomes (0.5, 0.5), the top right corner.
    way /= 2 * std::max(std::abs(way.x), std::abs(way.y));
    const int index = static_cast<int>(vertices.size());
    vertices.push_back({area.Centre() + way * area.Size(), uv.Centre() + way * uv.Size(), tint});
    if (index > 1) indices.insert(indices.end(), {0, index - 1, index});
  };
  reach(0);
  // Corners lie at 0.125, 0.375, 0.625 and 0.875 of a turn. An amount of 0.3 reaches 0, 0.125 and
  // 0.3, which makes two triangles.
  for (float corner = 0.125f; corner < look.fillAmount; corner += 0.25f) reach(corner);
  reach(look.fillAmount);
  painter.Mesh(look.sprite, vertices, indices);
}

void PaintOnce(const SpriteLook& look, Painter& painter, const Rect& area, const Color& tint) {
  const Vec2 flip(look.flipX, look.flipY);
  const Rect uv{flip, 1.f - flip};
  const bool partial = look.fillAmount < 1;
  if (partial && (look.fill == Fill::Clockwise || look.fill == Fill::Anticlockwise)) {
    return PaintRadial(look, painter, area, uv, tint);
  }
  const Rect part = partial ? LinearPart(look.fill, look.fillAmount) : Painter::kWholePicture;
  // A partial fill squeezes the whole nine-slice into the part instead of cropping it, so both end
  // borders stay visible.
  if (look.sprite && look.sprite->slice != Vec4(0)) return PaintSliced(look, painter, PartOf(area, part), tint);
  painter.Picture(look.sprite, PartOf(area, part), tint, PartOf(uv, part));
}

}  // namespace

void SpriteLook::Describe(Type<SpriteLook>& type) {
  type.Field("sprite", &SpriteLook::sprite)
      .Field("flipX", &SpriteLook::flipX)
      .Field("flipY", &SpriteLook::flipY)
      .Field("preserveAspect", &SpriteLook::preserveAspect)
      .Field("fill", &SpriteLook::fill)
      .Field("fillAmount", &SpriteLook::fillAmount)
      .Field("blend", &SpriteLook::blend)
      .Field("emission", &SpriteLook::emission)
      .Field("sliceScale", &SpriteLook::sliceScale)
      .Method("SetSprite", &SpriteLook::SetSprite)
      .Method("SetFillAmount", &SpriteLook::SetFillAmount);
}

void SpriteLook::Paint(Painter& painter, Rect area, const Color& tint) const {
  if (fillAmount <= 0 || area.Empty()) return;
  if (preserveAspect && sprite) {
    // The tighter side decides: a 200 by 100 sprite in a 100 by 100 area is drawn 100 by 50.
    const Vec2 room = area.Size() / sprite->size;
    area = Rect::Around(area.Centre(), sprite->size * std::min(room.x, room.y));
  }
  painter.SetBlend(blend);
  PaintOnce(*this, painter, area, tint);
  if (emission <= 0) return;
  // The painter keeps this blend after the return, until SetBlend() or the next Begin().
  painter.SetBlend(Blend::Additive);
  PaintOnce(*this, painter, area, tint.WithAlpha(tint.a * emission));
}

Rect SpriteLook::Covering(const Painter& painter, const Rect& area) const {
  const Rect visible = painter.VisibleArea();
  if (visible.Empty()) return area;
  if (!sprite) return visible;
  const Rect shape = area.Empty() ? Rect::Around(area.Centre(), sprite->size) : area;
  // Growth is about the shape's centre, so the farther side counts. A shape 100 wide centred on 0,
  // with -80 to 120 visible, needs a factor of 2.4; the least factor of 1 keeps it from shrinking.
  const Vec2 needed = 2.f * glm::max(visible.max - shape.Centre(), shape.Centre() - visible.min) / shape.Size();
  return Rect::Around(shape.Centre(), shape.Size() * std::max({needed.x, needed.y, 1.f}));
}

}  // namespace Orvane
