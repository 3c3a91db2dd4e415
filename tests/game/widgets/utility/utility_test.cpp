/*
 * Checks the easing functions at compile time, a parabola routine over stepped frames, and a pool
 * that lends out components and takes them back.
 */
#include "engine/ui/text.h"
#include "game/widgets/utility/component_pool.h"
#include "game/widgets/utility/float_utility.h"
#include "game/widgets/utility/lerp_util.h"
#include "tests/game/widgets/widget_test.h"

namespace Orvane::Solitaire {

namespace {

static_assert(FloatUtility::QuadraticEase(0.5f) == 0.5f && FloatUtility::EaseInOut(0.5f) == 0.5f);
// The expected 1/28 equals 0.25³ / (0.25³ + 0.75³), that is 1 / (1 + 27).
static_assert(FloatUtility::CubicEase(0.25f) == 1 / 28.f);

using UtilityTest = WidgetTest;

TEST_F(UtilityTest, AParabolaJoinsItsEndsOverItsApex) {
  std::vector<Vec2> points;
  bool done = false;
  world.Routines().Start(world, LerpUtil::Parabola(
                                    world.GetClock(), {0, 3}, {6, 0}, 1, 1,
                                    [&](Vec2 point) { points.push_back(point); }, [&] { done = true; }));
  Run(1.1);
  EXPECT_TRUE(done);
  EXPECT_EQ(points.front(), Vec2(0, 3));
  EXPECT_EQ(points.back(), Vec2(6, 0));
  // The apex lies 1 above the higher end, at y = 4. The curve rises by 1 and falls by 4, so the
  // widths are as 1 to 2, and the apex is at x = 2 of 6.
  const Vec2 apex = std::ranges::max(points, {}, [](Vec2 point) { return point.y; });
  EXPECT_NEAR(apex.x, 2, 0.1);
  EXPECT_NEAR(apex.y, 4, 0.01);
}

TEST_F(UtilityTest, APoolReusesWhatItTookBackAndFlushesTheRest) {
  ComponentPool<Text> pool;
  pool.container = &At("Pool");
  pool.itemTemplate = &world.CreateTemplate("Item").AddComponent<Text>();
  pool.Get();
  const Text& last = pool.Get();
  pool.Reset();
  EXPECT_EQ(&pool.Get(), &last);
  pool.Flush();
  world.Step();
  // The item lent out again survives the flush, and the other one is gone.
  EXPECT_EQ(Shown("Pool"), "Item");
}

}  // namespace

}  // namespace Orvane::Solitaire
