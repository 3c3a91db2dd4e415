// Writes down a world's frames for the bare window to draw: the same triangles, from textures of the same size.
#pragma once

#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/graphics/draw_list.h"

namespace Orvane::Bench {

class FrameRecorder {
 public:
  explicit FrameRecorder(std::filesystem::path folder) : folder(std::move(folder)) {}

  void Add(const DrawList& list);
  void Save() const;

 private:
  std::size_t TextureOf(const DrawBatch& batch);

  std::filesystem::path folder;
  std::map<std::tuple<DrawBatch::Source, std::shared_ptr<Sprite>, int>, std::size_t> textureNumbers;
  nlohmann::json textures, frames;
};

}  // namespace Orvane::Bench
