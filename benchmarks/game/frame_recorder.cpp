/*
 * Turns draw lists into JSON that the bare window can replay. Add copies each batch's triangles
 * and has TextureOf number its texture; that number is an index into the textures array. Frames
 * gather in memory until Save, while a sprite's file is written when it is first met.
 */
#include "benchmarks/game/frame_recorder.h"

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/text/glyph_atlas.h"

namespace Orvane::Bench {

void FrameRecorder::Add(const DrawList& list) {
  nlohmann::json frame;
  for (const DrawBatch& batch : list.batches) {
    if (batch.indexCount == 0) continue;
    nlohmann::json vertices;
    for (const auto& [x, y, color, u, v] : std::span(list.vertices).subspan(batch.firstVertex, batch.vertexCount)) {
      vertices.push_back({x, y, color.r, color.g, color.b, color.a, u, v});
    }
    frame.push_back({{"texture", TextureOf(batch)},
                     {"vertices", std::move(vertices)},
                     {"indices", std::span(list.indices).subspan(batch.firstIndex, batch.indexCount)}});
  }
  frames.push_back(std::move(frame));
}

void FrameRecorder::Save() const {
  SaveFile(folder / "frames.json", nlohmann::json{{"textures", textures}, {"frames", frames}}.dump());
}

std::size_t FrameRecorder::TextureOf(const DrawBatch& batch) {
  // The next free number is the array's size, so number and position agree as long as each new key
  // adds one texture.
  const auto [known, isNew] = textureNumbers.try_emplace({batch.source, batch.sprite, batch.variant}, textures.size());
  if (!isNew) return known->second;

  nlohmann::json& texture = textures.emplace_back();
  glm::ivec2 size(batch.source == DrawBatch::Source::Glyphs ? GlyphAtlas::kPageSize : 1);
  if (batch.sprite) {
    // Each variant above 0 halves the size: 100 by 60 at variant 2 becomes 25 by 15.
    size = glm::ceil(batch.sprite->size / std::exp2(static_cast<float>(std::max(batch.variant, 0))));
    const std::filesystem::path file = folder / fmt::format("{}.png", known->second);
    SaveFile(file, batch.sprite->ReadBytes());
    texture["file"] = file;
  }
  texture["width"] = size.x;
  texture["height"] = size.y;
  return known->second;
}

}  // namespace Orvane::Bench
