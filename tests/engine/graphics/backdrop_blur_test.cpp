/*
 * Runs the blur on pictures held in memory and checks that remaking it round a change gives, pixel
 * for pixel, what making it whole gives. The blur asks for sharp pixels area by area through one
 * callback and hands blurred ones back through another, and Pictures serves both. Remake follows a
 * Make on the same blur and the same target, because what it does not write again is kept from
 * there.
 */
#include "engine/graphics/device/backdrop_blur.h"

#include <random>

#include <gtest/gtest.h>

namespace Orvane {
namespace {

using Area = BackdropBlur::Area;

constexpr glm::ivec2 kSize{64, 40};

// A sharp picture and the blur as it was handed on, area by area.
struct Pictures {
  std::uint32_t& At(glm::ivec2 at) { return sharp[at.y * kSize.x + at.x]; }

  void Read(const Area& area, std::span<std::uint32_t> pixels) {
    // An area includes its min and excludes its max. The blur has to clip what it asks for to the
    // picture, even when a change reaches beyond it.
    ASSERT_TRUE(area.min.x >= 0 && area.min.y >= 0 && area.max.x <= kSize.x && area.max.y <= kSize.y);
    const int width = area.max.x - area.min.x;
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(width * (area.max.y - area.min.y)));
    for (int y = area.min.y; y < area.max.y; ++y) {
      // The span is packed to the area's own width: for an area from (2, 3) to (6, 5), the pixel
      // at (3, 4) is number 1 * 4 + 1 = 5.
      for (int x = area.min.x; x < area.max.x; ++x) pixels[(y - area.min.y) * width + x - area.min.x] = At({x, y});
    }
  }
  // Pixels outside the area keep their earlier values, so a part that Remake wrongly skips shows
  // up as stale.
  void Write(const Area& area, std::span<const std::uint32_t> pixels) {
    const int width = area.max.x - area.min.x;
    for (int y = area.min.y; y < area.max.y; ++y) {
      for (int x = area.min.x; x < area.max.x; ++x)
        blurred[y * kSize.x + x] = pixels[(y - area.min.y) * width + x - area.min.x];
    }
  }
  void Make(BackdropBlur& blur) {
    blur.Make(
        kSize, [&](const Area& a, std::span<std::uint32_t> p) { Read(a, p); },
        [&](const Area& a, std::span<const std::uint32_t> p) { Write(a, p); });
  }

  std::vector<std::uint32_t> sharp = std::vector<std::uint32_t>(kSize.x * kSize.y, 0xFF000000);
  // Starts fully transparent, so a pixel that is never written differs from any opaque result.
  std::vector<std::uint32_t> blurred = std::vector<std::uint32_t>(kSize.x * kSize.y, 0);
};

TEST(BackdropBlurTest, RemakingAfterAChangeLeavesThePixelsThatMakingItWholeWould) {
  const std::vector<std::pair<const char*, std::vector<Area>>> cases{
      {"a digit in the middle", {{{29, 17}, {33, 24}}}},
      {"a single pixel at odd places", {{{31, 19}, {32, 20}}}},
      {"in a corner", {{{0, 0}, {3, 5}}}},
      {"along the far edges", {{{50, 37}, {64, 40}}}},
      {"two apart and two overlapping", {{{4, 30}, {9, 33}}, {{40, 6}, {47, 14}}, {{44, 10}, {52, 12}}}},
      {"reaching beyond the picture", {{{-5, -5}, {6, 3}}}},
  };
  // A fixed seed gives the same pictures on each run. The mask over the random bits makes every
  // pixel opaque.
  std::mt19937 random(7);
  for (const auto& [what, changed] : cases) {
    SCOPED_TRACE(what);
    Pictures remade;
    for (std::uint32_t& pixel : remade.sharp) pixel = random() | 0xFF000000;
    BackdropBlur blur;
    remade.Make(blur);
    const std::vector<std::uint32_t> before = remade.blurred;
    for (const Area& area : changed) {
      // Clipped only for drawing the change; Remake gets the areas as they are, such as the one
      // that starts at (-5, -5).
      for (int y = std::max(area.min.y, 0); y < std::min(area.max.y, kSize.y); ++y) {
        for (int x = std::max(area.min.x, 0); x < std::min(area.max.x, kSize.x); ++x) {
          remade.At({x, y}) = random() | 0xFF000000;
        }
      }
    }
    blur.Remake(
        changed, [&](const Area& a, std::span<std::uint32_t> p) { remade.Read(a, p); },
        [&](const Area& a, std::span<const std::uint32_t> p) { remade.Write(a, p); });

    Pictures whole;
    whole.sharp = remade.sharp;
    BackdropBlur fresh;
    whole.Make(fresh);
    EXPECT_EQ(remade.blurred, whole.blurred);
    // The change shows beyond itself, but not everywhere.
    std::size_t differing = 0;
    for (std::size_t i = 0; i < before.size(); ++i) differing += before[i] != whole.blurred[i];
    EXPECT_GT(differing, 0u);
    // Fewer than 1280 of the 2560 pixels may differ, so a good part of the first blur still holds
    // after the change.
    EXPECT_LT(differing, before.size() / 2);
  }
}

TEST(BackdropBlurTest, SoftensAnEdgeAndLeavesAPlainPictureAsItIs) {
  Pictures plain;
  for (std::uint32_t& pixel : plain.sharp) pixel = 0xFF2A1038;
  BackdropBlur blur;
  plain.Make(blur);
  // Equal to the last bit: the blur's rounding must not shift a plain colour, nor may the borders
  // mix in anything from outside.
  EXPECT_EQ(plain.blurred, plain.sharp);

  // Black on the left half, white on the right: a ramp across several pixels round the middle, rising all along.
  Pictures edge;
  for (int y = 0; y < kSize.y; ++y) {
    for (int x = kSize.x / 2; x < kSize.x; ++x) edge.At({x, y}) = 0xFFFFFFFF;
  }
  edge.Make(blur);
  // Row 20 is halfway down, and the shift leaves the red byte at the bottom to be masked out.
  const auto red = [&](int x) { return static_cast<int>(edge.blurred[20 * kSize.x + x] >> 16 & 0xFF); };
  EXPECT_EQ(red(0), 0);
  // The last column stays fully white, so the border is not darkened by what lies past it.
  EXPECT_EQ(red(kSize.x - 1), 255);
  int between = 0;
  for (int x = 1; x < kSize.x; ++x) {
    EXPECT_GE(red(x), red(x - 1)) << x;
    // Counts the columns that are neither black nor white, which is the width of the ramp.
    between += red(x) > 0 && red(x) < 255;
  }
  EXPECT_GE(between, 6);
  EXPECT_EQ(edge.blurred[20 * kSize.x] >> 24, 0xFFu);
}

}  // namespace
}  // namespace Orvane
