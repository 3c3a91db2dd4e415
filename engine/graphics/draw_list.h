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
  // How many batches, from the first on, would draw the same in both lists.
  std::size_t CommonBatches(const DrawList& other) const;
  bool operator==(const DrawList& other) const;

  Vec2 size{0};
  // Changes when the glyph atlas starts afresh, and the same coordinates come to mean other glyphs.
  int glyphGeneration = 0;
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  std::vector<DrawBatch> batches;
};

}  // namespace Orvane
