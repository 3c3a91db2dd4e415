// One frame as plain data: triangles in screen pixels, in batches that share a texture. Making one needs no window, and
// two that are equal look the same.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace Orvane {

class Sprite;

// Premultiplied, so a colour without alpha adds its light to what is below and needs no blend mode of its own.
struct DrawColor {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

// As the device wants it: y and v run down.
struct DrawVertex {
  float x, y;
  DrawColor color;
  float u, v;
};

struct DrawBatch {
  enum class Source { Sprite, Glyphs, Blur };

  bool operator==(const DrawBatch&) const = default;

  Source source = Source::Sprite;
  std::shared_ptr<Sprite> sprite;
  // For a sprite, how far it is shrunk from its layout size, in Painter::ShrinkSteps; for glyphs, the page of the
  // atlas.
  int variant = 0;
  Rect clip;
  // The batch's indices count from its first vertex.
  int firstVertex = 0;
  int vertexCount = 0;
  int firstIndex = 0;
  int indexCount = 0;
};

struct DrawList {
  // A few rectangles cover what changes, so that drawing each costs no more than the area it redraws.
  static constexpr std::size_t kMostDamage = 6;
  // How far a change behind a blur can show through it, as a share of the screen's height. The rasterizer blurs by
  // shrinking to a quarter of 288 rows and back, and a change showed up to an 80th of the height beyond itself when
  // tried: this is three times as far.
  static constexpr float kBlurSpread = 1.f / 24;

  // How many batches, from the first on, would draw the same in both lists.
  std::size_t CommonBatches(const DrawList& other) const;
  bool operator==(const DrawList& other) const;

  // Where the picture of this list can differ from that of one drawn before: rectangles in whole screen pixels, y
  // down, that do not overlap and cover every pixel that may change. None when both look the same; the whole screen
  // when nothing of the old picture can be kept. A change behind a blur damages it as far as it spreads.
  std::vector<Rect> Damage(const DrawList& before) const;
  // The same for what the batches before `end` draw alone, such as what lies behind a blur: a change in front of it
  // does not reach it.
  std::vector<Rect> DamageBefore(const DrawList& before, std::size_t end) const;
  // All that a batch can touch, in screen pixels with y down.
  Rect Reach(const DrawBatch& batch) const;
  Rect Whole() const { return {Vec2(0), size}; }
  // A screen area, y down, within a clip, y up, in whole pixels.
  Rect Bounded(const Rect& covered, const Rect& clip) const;

  Vec2 size{0};
  // Changes when the glyph atlas starts afresh, and the same coordinates come to mean other glyphs.
  int glyphGeneration = 0;
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  std::vector<DrawBatch> batches;
};

}  // namespace Orvane
