/*
 * Checks where rectangles land on the screen and which graphics a point there reaches. The helpers
 * of SceneFixture build the objects, with their rectangles written as JSON text, and the results
 * are read back in screen coordinates that count from the bottom left of a 1920 by 1080 canvas. A
 * rectangle can be read straight after it is written or resized, while reparenting, camera and
 * exit effects are checked after world.Step().
 */
#include <nlohmann/json.hpp>

#include "engine/scene/instantiate.h"
#include "engine/ui/afterimage.h"
#include "engine/ui/controls/button.h"
#include "tests/engine/graphics/scene_fixture.h"

namespace Orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CanvasTest : public SceneFixture {
 protected:
  // Names the object "Rect" whatever it is, so tests that hit several of these tell them apart by
  // count and not by name.
  RectTransform& AddRect(SceneObject& parent, std::string_view rect) {
    return RectTransform::Of(AddGraphic(parent, "Rect", rect).Owner());
  }

  std::vector<std::string> Under(Vec2 point) {
    std::vector<std::string> names;
    for (const auto& graphic : Graphic::Under(world, point)) names.push_back(graphic->Owner().Name());
    return names;
  }
};

TEST_F(CanvasTest, RectanglesAreWrittenShortly) {
  // Offsets are added to the anchor: top_left at [40, -40] with a height of 90 spans y from 1080 -
  // 40 - 90 = 950 to 1040. Margins run left, top, right, bottom, so [10, 20, 30, 40] leaves x 10
  // to 1890 and y 40 to 1060.
  const std::pair<const char*, Rect> cases[] = {
      {R"("fill")", {{0, 0}, {1920, 1080}}},
      {R"({"size": [200, 100]})", {{860, 490}, {1060, 590}}},
      {R"({"anchor": "top_left", "at": [40, -40], "size": [300, 90]})", {{40, 950}, {340, 1040}}},
      {R"({"anchor": "fill", "margin": [10, 20, 30, 40]})", {{10, 40}, {1890, 1060}}},
      {R"({"anchor": "fill_top", "size": [0, 100], "margin": 50})", {{50, 980}, {1870, 1080}}},
      {R"({"anchorMin": [0.5, 0], "anchorMax": [1, 0.5]})", {{960, 0}, {1920, 540}}}};
  for (const auto& [written, expected] : cases) {
    SCOPED_TRACE(written);
    const Rect actual = AddRect(canvas, written).ScreenRect();
    EXPECT_THAT(actual.min, IsNear(expected.min.x, expected.min.y));
    EXPECT_THAT(actual.max, IsNear(expected.max.x, expected.max.y));
  }
  EXPECT_THROW(AddRect(canvas, R"("middle")"), DataError);
}

TEST_F(CanvasTest, ARectangleFollowsItsParentAndSurvivesBeingMovedCopiedAndAdopted) {
  RectTransform& panel = AddRect(canvas, R"({"size": [400, 400]})");
  RectTransform& corner = AddRect(panel.Owner(), R"({"anchor": "top_right", "at": [-10, -10], "size": 20})");
  panel.SetSize({600, 600});
  // The panel's top right corner is now at (960 + 300, 540 + 300), and the offset of -10 gives
  // (1250, 830).
  EXPECT_THAT(corner.ScreenRect().max, IsNear(1250, 830));

  const RectTransform& copy = Instantiate(corner, canvas);
  EXPECT_THAT(copy.ScreenRect().max, IsNear(1910, 1070));

  corner.Owner().SetParent(&canvas, Keep::WorldPose);
  world.Step();
  EXPECT_THAT(corner.ScreenRect().max, IsNear(1250, 830));
  // Keeping the world pose rewrites the offset against the new parent's corner: 1250 - 1920 = -670
  // and 830 - 1080 = -250.
  EXPECT_THAT(corner.AnchoredPosition(), IsNear(-670, -250));

  corner.SetAnchoredPosition({-5, -5});
  corner.Owner().SetParent(&panel.Owner(), Keep::LocalPose);
  world.Step();
  // Keeping the local pose carries the offset over instead, so the place changes: 1260 - 5 and 840
  // - 5.
  EXPECT_THAT(corner.ScreenRect().max, IsNear(1255, 835));
}

TEST_F(CanvasTest, APartOfACanvasLeavesItsLooksInItsOwnPlaceUntilTheExitHasPlayed) {
  struct Authored : ReadContext {
    bool IsContent() const override { return true; }
  } context;
  RectTransform& panel = AddRect(canvas, R"({"size": [400, 400]})");
  RectTransform& part = AddRect(panel.Owner(), R"({"anchor": "top_right", "at": [-10, -10], "size": 20})");
  part.Owner().AddComponent<Button>();
  ReadMembers(InstanceOf(part.Owner().AddComponent<Afterimage>()),
              ParseJson(R"({"exit": {"states": {"Leave": {"tracks": {"scale": [[0, 1], [0.2, 0.5]]}}}}})"), context);
  world.Step();
  part.Owner().SetActive(false);
  world.Step();

  SceneObject* copy = panel.Owner().Find("Afterimage/Rect");
  ASSERT_NE(copy, nullptr);
  // The holder of the copy comes right after the part among its siblings, so it keeps the part's
  // place in the drawing order.
  EXPECT_EQ(copy->Parent()->SiblingIndex(), part.Owner().SiblingIndex() + 1);
  EXPECT_THAT(copy->GetComponent<RectTransform>()->ScreenRect().max, IsNear(1150, 730));
  EXPECT_FALSE(copy->GetComponent<Button>());
  // The panel, and not the copy over it.
  EXPECT_THAT(Under({1140, 720}), ElementsAre("Rect"));
  for (int frame = 0; frame < 30; ++frame) world.Step();
  EXPECT_EQ(panel.Owner().Find("Afterimage"), nullptr);
}

TEST_F(CanvasTest, ACameraCanvasStaysOnItsCamerasFrame) {
  const RectTransform& rect = AddRect(canvas, R"({"anchor": "bottom_left", "at": 10, "size": 20})");
  canvas.GetComponent<Canvas>()->SetCamera(&camera);
  camera.orthographic = false;
  camera.Owner().SetPosition({5, 6, -7});
  camera.Owner().SetEulerAngles({0, 30, 10});
  world.Step();
  EXPECT_THAT(rect.ScreenRect().min, IsNear(10, 10));
  EXPECT_THAT(Under({20, 20}), ElementsAre("Rect"));
}

TEST_F(CanvasTest, TouchesReachTargetsFrontToBack) {
  AddGraphic<Graphic>(canvas, "blocker", "{}").cover = true;
  SceneObject& bar = AddGraphic(canvas, "bar", R"({"size": [400, 20]})").Owner();
  bar.SetLocalEulerAngles({0, 0, 90});
  AddText("Labels let touches through");
  // Turned by 90 degrees, the bar covers x 950 to 970 and y 340 to 740. That takes in (960, 700),
  // which it would miss unturned, and leaves out (1100, 540), which it would cover unturned.
  EXPECT_THAT(Under({960, 540}), ElementsAre("bar", "blocker"));
  EXPECT_THAT(Under({960, 700}), ElementsAre("bar", "blocker"));
  EXPECT_THAT(Under({1100, 540}), ElementsAre("blocker"));

  bar.SetLocalScale(Vec3(0));
  EXPECT_THAT(Under({960, 540}), ElementsAre("blocker"));
  canvas.AddComponent<CanvasGroup>().blocksRaycasts = false;
  EXPECT_THAT(Under({960, 540}), IsEmpty());
}

TEST_F(CanvasTest, WhatAMaskHidesCannotBeTouched) {
  AddGraphic(AddGraphic<Mask>(canvas, "Mask", R"({"size": 100})").Owner(), "list", R"({"size": 500})");
  // The mask ends at y = 540 + 50 = 590, though the list behind it reaches 790.
  EXPECT_THAT(Under({960, 580}), ElementsAre("list"));
  EXPECT_THAT(Under({960, 600}), IsEmpty());
}

}  // namespace
}  // namespace Orvane
