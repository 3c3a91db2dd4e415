#include "engine/graphics/device/backdrop_blur.h"

#include <algorithm>

namespace Orvane {
namespace {

using Area = BackdropBlur::Area;

// Two channels of ARGB at once, each in 16 bits of its own, so that sums of a few weighted pixels do not overflow.
constexpr std::uint32_t kEven = 0x00FF00FF;

// Pixels of a part of a picture, whose first lies at `origin` in it.
struct View {
  std::uint32_t At(int x, int y) const { return pixels[(y - origin.y) * stride + (x - origin.x)]; }

  std::uint32_t* pixels;
  int stride;
  glm::ivec2 origin{0};
};

Area Within(const Area& area, glm::ivec2 size) {
  return {glm::clamp(area.min, glm::ivec2(0), size), glm::clamp(area.max, glm::ivec2(0), size)};
}

// Each pixel of the area from the 2 by 2 beneath it in a picture twice the size.
void Shrink(const View& from, const Area& area, const View& to) {
  std::uint32_t* const out = to.pixels;
  for (int y = area.min.y; y < area.max.y; ++y) {
    for (int x = area.min.x; x < area.max.x; ++x) {
      const std::uint32_t corners[4] = {from.At(2 * x, 2 * y), from.At(2 * x + 1, 2 * y), from.At(2 * x, 2 * y + 1),
                                        from.At(2 * x + 1, 2 * y + 1)};
      std::uint32_t low = 0x00020002, high = 0x00020002;
      for (const std::uint32_t pixel : corners) {
        low += pixel & kEven;
        high += pixel >> 8 & kEven;
      }
      out[(y - to.origin.y) * to.stride + (x - to.origin.x)] = (low >> 2 & kEven) | (high >> 2 & kEven) << 8;
    }
  }
}

// The two pixels of a row or column of `count` that a pixel of a picture twice as large lies between, with their
// weights in quarters: its middle lies a quarter of a pixel from the nearer one's.
struct Taps {
  explicit Taps(int at, int count) {
    const int half = at / 2;
    const bool odd = at % 2 == 1;
    near = half;
    far = std::clamp(odd ? half + 1 : half - 1, 0, count - 1);
  }

  int near, far;
};

// Each pixel of the area from the 2 by 2 nearest its middle in a picture half the size, of that size: each row's two
// rows mixed first, then their two columns, which sums the same weights as mixing all four at once.
void Enlarge(const View& from, glm::ivec2 size, const Area& area, const View& to) {
  const int first = std::max(area.min.x / 2 - 1, 0), last = std::min((area.max.x - 1) / 2 + 1, size.x - 1);
  std::vector<Taps> columns;
  for (int x = area.min.x; x < area.max.x; ++x) columns.emplace_back(x, size.x);
  std::vector<std::uint32_t> low(last - first + 1), high(last - first + 1);
  for (int y = area.min.y; y < area.max.y; ++y) {
    const Taps row(y, size.y);
    for (int x = first; x <= last; ++x) {
      const std::uint32_t near = from.At(x, row.near), far = from.At(x, row.far);
      low[x - first] = (near & kEven) * 3 + (far & kEven);
      high[x - first] = (near >> 8 & kEven) * 3 + (far >> 8 & kEven);
    }
    std::uint32_t* out = &to.pixels[(y - to.origin.y) * to.stride + (area.min.x - to.origin.x)];
    for (const Taps& column : columns) {
      const int near = column.near - first, far = column.far - first;
      const std::uint32_t mixedLow = low[near] * 3 + low[far] + 0x00080008;
      const std::uint32_t mixedHigh = high[near] * 3 + high[far] + 0x00080008;
      *out++ = (mixedLow >> 4 & kEven) | (mixedHigh >> 4 & kEven) << 8;
    }
  }
}

}  // namespace

void BackdropBlur::Make(glm::ivec2 pictureSize, Read read, Write write) {
  size = pictureSize;
  const glm::ivec2 sizes[3] = {size / 2, size / 4, size / 2};
  for (int step = 0; step < 3; ++step) {
    steps[step].size = sizes[step];
    steps[step].pixels.assign(static_cast<std::size_t>(sizes[step].x) * sizes[step].y, 0);
  }
  Remake({{glm::ivec2(0), size}}, read, write);
}

// Step by step, each for all the areas before the next, as a step reads round the areas of the one before.
void BackdropBlur::Remake(const std::vector<Area>& changed, Read read, Write write) {
  const auto view = [](Step& step) { return View{step.pixels.data(), step.size.x}; };
  const auto carried = [](const std::vector<Area>& areas, auto next, glm::ivec2 within) {
    std::vector<Area> result;
    for (const Area& area : areas) {
      const Area reached = Within(next(area), within);
      if (!reached.Empty()) result.push_back(reached);
    }
    return result;
  };
  // A pixel shrunk to half covers 2 by 2; a pixel of the half reaches the 4 by 4 of the picture twice as large round
  // its own 2 by 2.
  const auto halved = [](const Area& area) { return Area{area.min / 2, (area.max + 1) / 2}; };
  const auto doubled = [](const Area& area) { return Area{area.min * 2 - 1, area.max * 2 + 1}; };

  const std::vector<Area> sharpAreas = carried(
      changed, [](const Area& area) { return area; }, size);
  const std::vector<Area> shrunk = carried(sharpAreas, halved, steps[0].size);
  std::vector<std::uint32_t> pixels;
  for (const Area& area : shrunk) {
    const Area sharp{area.min * 2, area.max * 2};
    const glm::ivec2 extent = sharp.max - sharp.min;
    pixels.resize(static_cast<std::size_t>(extent.x) * extent.y);
    read(sharp, pixels);
    Shrink({pixels.data(), extent.x, sharp.min}, area, view(steps[0]));
  }
  const std::vector<Area> quarter = carried(shrunk, halved, steps[1].size);
  for (const Area& area : quarter) Shrink(view(steps[0]), area, view(steps[1]));
  const std::vector<Area> enlarged = carried(quarter, doubled, steps[2].size);
  for (const Area& area : enlarged) Enlarge(view(steps[1]), steps[1].size, area, view(steps[2]));
  for (const Area& area : carried(enlarged, doubled, size)) {
    const glm::ivec2 extent = area.max - area.min;
    pixels.resize(static_cast<std::size_t>(extent.x) * extent.y);
    Enlarge(view(steps[2]), steps[2].size, area, {pixels.data(), extent.x, area.min});
    write(area, pixels);
  }
}

}  // namespace Orvane
