// The blur of what lies behind a popup, made on the processor from a sharp picture of it, small: shrunk twice to half
// its size, each pixel the mean of the 2 by 2 beneath it, then enlarged twice again, each pixel mixing the 2 by 2
// nearest its middle by their distance, as a texture's linear filtering does, with the edges held. Each step is kept,
// so that a change in a part of the sharp picture remakes only as far as the filtering carries it, and leaves the
// pixels that making it whole would. It asks for the sharp pixels it needs and hands on those of the blur it made, so
// that a renderer reads and uploads only those areas, and draws the blur with a single texture.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/math.h"

namespace Orvane {

class BackdropBlur {
 public:
  // Whole pixels from the top left; the last row and column are those before `max`.
  struct Area {
    bool operator==(const Area&) const = default;
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }

    glm::ivec2 min{0}, max{0};
  };
  // Fills in the pixels of an area of the sharp picture, ARGB, row by row.
  using Read = FunctionRef<void(const Area&, std::span<std::uint32_t>)>;
  // Takes the pixels of an area of the blur, row by row.
  using Write = FunctionRef<void(const Area&, std::span<const std::uint32_t>)>;

  // Anew from the whole picture, which has that size, each side a multiple of 4. Writes the whole blur.
  void Make(glm::ivec2 size, Read read, Write write);
  // After the picture changed within those areas alone since it was made: writes the areas of the blur that change.
  void Remake(const std::vector<Area>& changed, Read read, Write write);
  glm::ivec2 Size() const { return size; }

 private:
  struct Step {
    glm::ivec2 size{0};
    std::vector<std::uint32_t> pixels;
  };

  glm::ivec2 size{0};
  // Shrunk to half, to a quarter, and enlarged to half again.
  std::array<Step, 3> steps;
};

}  // namespace Orvane
