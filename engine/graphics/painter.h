// Turns a renderer's shapes into the triangles of a draw list. Positions are layout pixels round the origin of the
// object being drawn; texture coordinates run from the picture's bottom left, 0 to 1. A null sprite is plain white.
#pragma once

#include <memory>
#include <span>

#include "engine/core/types/enum.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"

namespace Orvane {

enum class Blend { Normal, Additive };
ORVANE_ENUM(Blend, Normal, Additive)

struct Vertex {
  Vec2 position{0};
  Vec2 uv{0};
  Color color;
};

class Painter {
 public:
  static inline const Rect kWholePicture{Vec2(0), Vec2(1)};

  explicit Painter(DrawList& list) : list(list) {}

  // The copy of a picture to draw where it is shrunk so many times, as steps of an eighth of a halving from its layout
  // size, rounded towards the larger copy; and back.
  static int ShrinkSteps(float shrinkage);
  static float Shrinkage(int steps);

  // Starts on an object; the stage calls it.
  void Begin(const Projection& view, const Mat4& pixelsToWorld, float opacity, const Rect& clipRect);

  // These two hold until the next object.
  void SetBlend(Blend newBlend) { blend = newBlend; }
  // For a renderer whose shapes are not in its object's space, such as particles left behind in the world.
  void SetTransform(const Mat4& pixelsToWorld);

  // A whole picture, whose edges stay smooth when it is turned.
  void Picture(const std::shared_ptr<Sprite>& sprite, const Rect& area, const Color& color,
               const Rect& uv = kWholePicture);
  // A piece that joins others without a seam.
  void Quad(const std::shared_ptr<Sprite>& sprite, const Rect& area, const Color& color, const Rect& uv);
  // Three indices make a triangle.
  void Mesh(const std::shared_ptr<Sprite>& sprite, std::span<const Vertex> vertices, std::span<const int> indices);
  void Glyph(int page, const Rect& area, const Rect& uv, const Color& bottom, const Color& top);
  // Covers the screen with a blurred copy of all that was drawn before.
  void Blur(const Color& tint);

  // Screen pixels in one layout pixel, at the object's origin.
  float Magnification() const { return glm::max(magnification.x, magnification.y); }
  // The least upright area of the object's plane that fills the viewport.
  Rect VisibleArea() const;
  bool OutOfSight(const Rect& area) const;

 private:
  void Use(DrawBatch::Source source, const std::shared_ptr<Sprite>& sprite, int variant);
  void UseSprite(const std::shared_ptr<Sprite>& sprite, Vec2 areaSize, Vec2 uvSize);
  // Whether any of it is behind the camera.
  bool Behind(const Rect& area) const;
  bool Recedes() const { return glm::abs(xAxis.z) + glm::abs(yAxis.z) > 1e-6f; }
  void AddVertex(float x, float y, float u, float v, DrawColor color);
  void AddCorners(const Rect& area, const Rect& uv, DrawColor bottom, DrawColor top);
  void AddQuad(const Rect& area, const Rect& uv, DrawColor bottom, DrawColor top);
  void AddIndices(std::span<const int> indices, int firstVertex);
  DrawColor Pack(const Color& color) const;

  DrawList& list;
  Projection projection;
  Mat4 toWorld{1};
  // The images of the local x axis, y axis and origin, as screen x, y and w.
  Vec3 xAxis{0}, yAxis{0}, origin{0};
  Vec2 magnification{1};
  Rect clip;
  float alpha = 1;
  Blend blend = Blend::Normal;
};

}  // namespace Orvane
