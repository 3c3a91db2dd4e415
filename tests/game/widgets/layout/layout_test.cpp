/*
 * Checks the widgets that arrange, show or hand out UI elements, and the one that turns a drag
 * into a direction. Most tests name small objects with single letters and read the arrangement
 * back as a string of the active children. Time matters only to the cycler; the others are checked
 * straight after the call.
 */
#include "engine/ui/rect_transform.h"
#include "game/widgets/controls/ui_drag_dispatcher.h"
#include "game/widgets/layout/element_allocators.h"
#include "game/widgets/layout/element_cycler.h"
#include "game/widgets/layout/group_paginator.h"
#include "game/widgets/layout/safe_area_container.h"
#include "game/widgets/layout/shuffle_ui_elements.h"
#include "tests/game/widgets/widget_test.h"

namespace Orvane::Solitaire {

namespace {

using LayoutWidgetTest = WidgetTest;

TEST_F(LayoutWidgetTest, ACyclerShowsItsElementsInTurnUntilOneIsLeft) {
  auto& cycler = Add<ElementCycler>("Cycler", R"({"cyclePeriod": 1})");
  // Row/A is given twice but gets one turn per round, as the expected order shows.
  for (const char* path : {"Row/A", "Row/B", "Row/C", "Row/A"}) cycler.Add(At(path));
  Run(0.5);
  std::string turns;
  // The half second run before puts the samples at 0.5, 1.5, 2.5 and 3.5 seconds, in the middle of
  // each turn and away from the changes.
  for (int i = 0; i < 4; ++i, Run(1)) turns += Shown("Row");
  EXPECT_EQ(turns, "BCAB");

  cycler.Remove(At("Row/A"));
  cycler.Remove(At("Row/B"));
  Run(2.5);
  EXPECT_TRUE(At("Row/C").ActiveSelf());
}

TEST_F(LayoutWidgetTest, APaginatorShowsOnePageOrNone) {
  for (const char* path : {"Book/A", "Book/B", "Book/C"}) At(path).SetActive(false);
  auto& paginator = Add<GroupPaginator>(
      "Book",
      R"({"defaultPage": 0, "pages": [{"elements": ["Book/A", "Book/B"]}, {"elements": ["Book/B", "Book/C"]}]})");
  // The default page is applied while the component is added, without a step. B belongs to both
  // pages and must stay on when the page changes; an index past the last page hides everything.
  EXPECT_EQ(Shown("Book"), "AB");
  paginator.SetPage(1);
  EXPECT_EQ(Shown("Book"), "BC");
  paginator.SetPage(2);
  EXPECT_EQ(Shown("Book"), "");
}

TEST_F(LayoutWidgetTest, ASymmetricSafeAreaTakesTheLargerInsetAndLeavesTheOtherAxis) {
  auto& rect = Add<RectTransform>("Safe");
  rect.SetAnchors(Vec2(0), Vec2(1));
  // The left inset is 0.125 and the right one 0, so both sides get 0.125 and x runs from 0.125 to
  // 0.875. The y axis is not enabled and ignores the 0.25.
  Add<SafeAreaContainer>("Safe", R"({"enableAxis": {"x": true}, "applySymmetry": {"x": true}})")
      .AnchorTo({{0.125f, 0.25f}, {1, 1}});
  EXPECT_EQ(rect.AnchorMin(), Vec2(0.125f, 0));
  EXPECT_EQ(rect.AnchorMax(), Vec2(0.875f, 1));
}

// The screen of a wide window reaches past the 16:9 frame on both sides, and a corner follows it there.
TEST_F(LayoutWidgetTest, ACornerOfTheSafeAreaIsTheScreensCornerBeyondTheFrame) {
  auto& rect = Add<RectTransform>("Corner");
  rect.SetAnchors(Vec2(1), Vec2(1));
  auto& corner = Add<SafeAreaContainer>("Corner", R"({"enableAxis": {"x": true, "y": true}})");
  corner.AnchorTo({{-0.25f, 0}, {1.25f, 1}});
  EXPECT_EQ(rect.AnchorMax(), Vec2(1.25f, 1));
  // Read from what was written, not from where the last screen put it.
  corner.AnchorTo({{0, -0.5f}, {1, 1.5f}});
  // Starting from the 1.25 of the first call would leave x at 1.25; starting from the written
  // anchor of 1 gives 1.
  EXPECT_EQ(rect.AnchorMin(), Vec2(1, 1.5f));
}

TEST_F(LayoutWidgetTest, AShuffleFillsEveryContainerBeforeAnyGetsASecondElement) {
  Add<ShuffleUIElements>("Shuffle", R"({"elements": ["A", "B", "C", "D"], "containers": ["Left", "Right"]})");
  // The outcome is random, but A and B are dealt out one to each container before C and D, so this
  // pattern fits every result. It also fixes the length at two.
  EXPECT_THAT(Shown("Left"), testing::MatchesRegex("[AB][CD]"));
  EXPECT_THAT(Shown("Right"), testing::MatchesRegex("[AB][CD]"));
}

TEST_F(LayoutWidgetTest, AWaterfallDrainsItsSourcesInOrder) {
  Add<StaticAllocator>("Placed", R"({"items": ["A", "B"]})");
  Add<InjectingTemplateAllocator>("Made", R"({"template": "T", "limit": 3})");
  auto& waterfall = Add<WaterfallAllocator>("All", R"({"allocators": ["Placed", "Made"]})");
  std::string names;
  for (const SceneObject& element : waterfall) names += element.Name();
  EXPECT_EQ(names, "ABTTT");
  EXPECT_EQ(Shown("Made"), "TTT");
  // The loop has used up both sources, two placed elements and three copies, so there is nothing
  // left to hand out.
  EXPECT_THROW(waterfall.Next(), std::out_of_range);
}

TEST_F(LayoutWidgetTest, ASwipeChoosesTheClosestDirectionIfItIsLongAndCloseEnough) {
  auto& swipes = Add<UIDragDispatcher>("Swipes", R"({"minimumDragDistance": 50, "minimumCorrelation": 0.6,
                                                     "targets": [{"direction": [9, 0]}, {"direction": [0, 1]}]})");
  std::string chosen;
  swipes.targets[0].action += [&] { chosen = "right"; };
  swipes.targets[1].action += [&] { chosen = "up"; };
  // A swipe of 40 is under the minimum of 50. For (70, 80) the correlations are about 0.66 and
  // 0.75, so up wins, although its direction is written shorter than [9, 0]. (64, 64) gives 0.71
  // for both, and the first target takes the tie. (30, -90) reaches only 0.32, below 0.6.
  const std::pair<Vec2, const char*> cases[] = {{{40, 0}, ""},    {{-90, 10}, ""},     {{90, 0}, "right"},
                                                {{70, 80}, "up"}, {{64, 64}, "right"}, {{30, -90}, ""}};
  for (const auto& [swipe, expected] : cases) {
    chosen.clear();
    swipes.OnBeginDrag({.position = Vec2(100)});
    swipes.OnEndDrag({.position = Vec2(100) + swipe});
    EXPECT_EQ(chosen, expected) << swipe.x << ", " << swipe.y;
  }
}

}  // namespace

}  // namespace Orvane::Solitaire
