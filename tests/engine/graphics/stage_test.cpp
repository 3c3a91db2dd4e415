/*
 * Checks which renderers the stage draws, in what order and where they land on the screen. Most
 * tests fill the fixture's world with named objects and compare the names that Order() reads from
 * the stage's arrangement, bottom first. Others compare the camera's projections with each other,
 * count what Paint() emits, or work out a sprite's bounds by hand.
 */
#include "tests/engine/graphics/scene_fixture.h"

namespace Orvane {
namespace {

using testing::ElementsAre;

class StageTest : public SceneFixture {
 protected:
  std::vector<std::string> Order() {
    std::vector<std::string> names;
    for (const StageItem& item : world.Get<Stage>().Arrange()) names.push_back(item.renderer->Owner().Name());
    return names;
  }
};

// Each key decides only when those before it tie. "raised" lies nearer the back at z 9, yet its
// order 1 puts it over "far"; "first" and "second" tie on everything but their place in the
// hierarchy.
TEST_F(StageTest, SortsByLayerThenOrderThenDistanceThenHierarchy) {
  world.Get<Stage>().SetSortingLayers({"Back", "Default", "Cards"});
  AddGraphic(canvas, "overlay", "{}");
  AddSprite("card").sortingLayer = "Cards";
  AddSprite("raised", {0, 0, 9}).sortingOrder = 1;
  AddSprite("first");
  AddSprite("second");
  AddSprite("far", {0, 0, 1});
  AddSprite("back").sortingLayer = "Back";
  AddSprite("off").SetEnabled(false);
  EXPECT_THAT(Order(), ElementsAre("back", "far", "first", "second", "raised", "card", "overlay"));
}

TEST_F(StageTest, GroupsAndCameraCanvasesTakeOnePlaceAmongSprites) {
  canvas.GetComponent<Canvas>()->SetCamera(&camera);
  canvas.GetComponent<Canvas>()->sortingOrder = 2;
  AddGraphic(canvas, "nested", "{}").Owner().AddComponent<Canvas>().sortingOrder = 4;
  AddGraphic(canvas, "panel", "{}");
  AddSprite("between").sortingOrder = 3;
  // The group itself has order 0, so the 100 inside it counts only against "groupBottom" and
  // cannot lift "groupTop" over the panel at 2.
  SceneObject& group = world.CreateObject("Group").AddComponent<SortingGroup>().Owner();
  AddSprite("groupTop", {}, &group).sortingOrder = 100;
  AddSprite("groupBottom", {}, &group);
  EXPECT_THAT(Order(), ElementsAre("groupBottom", "groupTop", "panel", "between", "nested"));
}

TEST_F(StageTest, CamerasDrawTheirOwnLayersInOrderOfDepth) {
  camera.cullingMask = {"Default"};
  Camera& scenery = world.CreateObject("Scenery").AddComponent<Camera>();
  scenery.cullingMask = {"Background"};
  // The lower depth draws first, so "hill" stays below "card" despite its sorting order of 100.
  // "unseen" is on a layer in neither mask.
  scenery.depth = -1;
  AddSprite("card");
  AddSprite("unseen").Owner().SetLayer("Hidden");
  SpriteRenderer& hill = AddSprite("hill");
  hill.Owner().SetLayer("Background");
  hill.sortingOrder = 100;
  EXPECT_THAT(Order(), ElementsAre("hill", "card"));
}

TEST_F(StageTest, TheFrameStaysWholeAndCentredOnAnyScreen) {
  for (const Vec2 size : {Vec2(1280, 720), Vec2(1024, 768), Vec2(2520, 1080)}) {
    world.Get<Screen>().SetSize(size);
    const Vec2 corner = world.Get<Screen>().Frame().max;
    // The point is in the ratio 24 to 13.5, which is 16:9, while the screens are 16:9, narrower
    // and wider. It must meet the frame's corner on each.
    EXPECT_THAT(camera.WorldToScreenPoint({24, 13.5f, 5}), IsNear(corner.x, corner.y));
    EXPECT_THAT(canvas.GetComponent<RectTransform>()->ScreenRect().max, IsNear(corner.x, corner.y));
  }
}

TEST_F(StageTest, PointsRaysAndDrawingAgreeForATurnedCamera) {
  camera.Owner().SetPosition({3, -2, -20});
  camera.Owner().SetEulerAngles({10, -15, 5});
  camera.viewport = {{0.25f, 0}, {1, 0.5f}};
  const Vec3 point(1, -4, 3);
  for (const bool orthographic : {true, false}) {
    camera.orthographic = orthographic;
    const Vec3 onScreen = camera.WorldToScreenPoint(point);
    EXPECT_THAT(*camera.GetProjection().ToScreen(point), IsNear(onScreen.x, onScreen.y));
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(onScreen), point), 1e-3f);
    const Ray ray = camera.ScreenPointToRay(onScreen);
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-2f);
  }
}

// Only "a" and "glow" are left, at four vertices each, which gives the 8. Their different blends
// must not split the batch.
TEST_F(StageTest, BatchesWhatSharesAPictureAndSkipsWhatCannotBeSeen) {
  AddSprite("a");
  AddSprite("glow").blend = Blend::Additive;
  AddSprite("outside", {40, 0, 0});
  AddSprite("flat").Owner().SetLocalScale(Vec3(0));
  AddSprite("clear").color.a = 0;
  const DrawList list = Paint();
  EXPECT_EQ(list.batches.size(), 1u);
  EXPECT_EQ(list.vertices.size(), 8u);
}

// The square is 2 by 2 units with its pivot in the corner. Scaling makes it 4 by 2, the quarter
// turn spreads it over x -2 to 0 and y 0 to 4, and the position adds 1 to both.
TEST_F(StageTest, BoundsFollowPivotScaleAndTurn) {
  square->size = Vec2(2 * kPixelsPerUnit);
  square->pivot = {0, 0};
  SpriteRenderer& sprite = AddSprite("a", {1, 1, 0});
  sprite.Owner().SetLocalScale({2, 1, 1});
  sprite.Owner().SetLocalEulerAngles({0, 0, 90});
  EXPECT_THAT(sprite.Bounds().min, IsNear(-1, 1));
  EXPECT_THAT(sprite.Bounds().max, IsNear(1, 5));
}

}  // namespace
}  // namespace Orvane
