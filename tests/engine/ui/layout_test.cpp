/*
 * Checks the sizes and positions that column, row and grid layouts give to their children. Each
 * test builds a tree of boxes, runs a single frame and compares rectangles measured from the
 * parent's centre, so nested layouts have to settle within that frame.
 */
#include "engine/ui/layout/layout_groups.h"
#include "tests/engine/ui/canvas_fixture.h"

namespace Orvane {
namespace {

class LayoutTest : public Testing::CanvasFixture {
 protected:
  static Rect AreaOf(SceneObject& object) {
    return Rect::Around(object.LocalPosition(), RectTransform::Of(object).Size());
  }
};

TEST_F(LayoutTest, NestedLayoutsFitAndStretchWithinOneFrame) {
  SceneObject& column = Box(canvas, {0, 0}, {420, 0});
  Add<ColumnLayout>(column, R"({"padding": 10, "spacing": 20, "stretch": true, "fitHeight": true})");
  SceneObject& row = Box(column, {0, 0}, {0, 0});
  Add<RowLayout>(row, R"({"fitHeight": true, "crossAlign": "Start"})");
  SceneObject& icon = Box(row, {0, 0}, {100, 60});
  SceneObject& rest = Box(row, {0, 0}, {0, 20});
  rest.AddComponent<LayoutElement>().flexible = 1;
  Box(column, {0, 0}, {50, 500}).SetActive(false);
  Box(column, {0, 0}, {50, 500}).AddComponent<LayoutElement>().ignore = true;
  SceneObject& footer = Box(column, {0, 0}, {50, 100});
  Step();

  EXPECT_EQ(RectTransform::Of(column).Size(), Vec2(420, 200));
  // The row is 420 - 2 * 10 = 400 wide and as high as the icon, 60. The column's height is 10 + 60
  // + 20 + 100 + 10 = 200, with nothing for the inactive box or the ignored one.
  EXPECT_EQ(AreaOf(row), (Rect{{-200, 30}, {200, 90}}));
  EXPECT_EQ(AreaOf(footer), (Rect{{-200, -90}, {200, 10}}));
  EXPECT_EQ(AreaOf(icon), (Rect{{-200, -30}, {-100, 30}}));
  EXPECT_EQ(AreaOf(rest), (Rect{{-100, 10}, {200, 30}}));
}

TEST_F(LayoutTest, AGridWrapsAtItsWidth) {
  SceneObject& grid = Box(canvas, {0, 0}, {300, 0});
  Add<GridLayout>(grid, R"({"cellSize": [100, 50], "spacing": 20, "fitHeight": true})");
  for (int i = 0; i < 3; ++i) grid.AddChild("Cell");
  Step();

  // Two cells and a gap take 220 of the 300 pixels; a third would need 340 and wraps.
  EXPECT_EQ(AreaOf(grid.Child(1)), (Rect{{10, 10}, {110, 60}}));
  EXPECT_EQ(AreaOf(grid.Child(2)), (Rect{{-110, -60}, {-10, -10}}));
}

}  // namespace
}  // namespace Orvane
