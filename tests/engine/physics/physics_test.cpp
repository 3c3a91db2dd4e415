/*
 * Checks ray hits and trigger messages of box colliders. Box() and Trigger() place colliders in a
 * world, HitAt() turns a ray cast into the name of what it hit, and ContactLog writes down each
 * entry and exit in the order it arrives. Contacts are found while the world steps, so a test
 * moves something, steps and then reads the log.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/core/types/type.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/world.h"

namespace Orvane {
namespace {

using testing::ElementsAre;

struct ContactLog : Component, ITriggerHandler {
  void OnTriggerEnter(BoxCollider& other) override {
    heard.push_back("enter " + other.Owner().Name());
    // Switches off the very collider that is reporting, in the middle of the delivery.
    if (disablesTrigger) Owner().GetComponent<BoxCollider>()->SetEnabled(false);
  }
  void OnTriggerExit(BoxCollider& other) override { heard.push_back("exit " + other.Owner().Name()); }

  std::vector<std::string> heard;
  bool disablesTrigger = false;
};

class PhysicsTest : public testing::Test {
 protected:
  BoxCollider& Box(std::string name, Vec3 position, Vec2 size = {2, 2}) {
    SceneObject& object = world.CreateObject(std::move(name));
    object.SetPosition(position);
    auto& box = object.AddComponent<BoxCollider>();
    box.size = size;
    return box;
  }

  ContactLog& Trigger() {
    BoxCollider& edge = Box("Edge", {0, 0, 0});
    edge.isTrigger = true;
    return edge.Owner().AddComponent<ContactLog>();
  }

  // Starts at z -10, so boxes around z 0 are about 10 away. An empty layer list leaves no layer
  // out, and a miss gives an empty name.
  std::string HitAt(Vec2 point, float distance = 100, const std::vector<std::string>& layers = {}) {
    const auto hit = world.Get<Physics>().Raycast({{point, -10}}, distance, layers);
    return hit ? hit->collider->Owner().Name() : "";
  }

  // Long enough for two fixed steps, yet a lasting contact must still be reported once.
  void Step() { world.Step(2 * Clock::kFixedStep); }

  World world;
};

TEST_F(PhysicsTest, RaysFollowTheTurnAndScaleOfABox) {
  SceneObject& plank = Box("Plank", {0, 0, 0}, {10, 1}).Owner();
  plank.SetLocalEulerAngles({0, 0, 45});
  // Along the turned plank the point lies 4.24 from the middle, within its half length of 5. The
  // next point lies as far across it, well beyond the half width of 0.5.
  EXPECT_EQ(HitAt({3, 3}), "Plank");
  EXPECT_EQ(HitAt({3, -3}), "");

  // A box has no thickness, so a zero z scale changes nothing, while zero x and y leave no area to
  // hit.
  plank.SetLocalScale({1, 1, 0});
  EXPECT_EQ(HitAt({3, 3}), "Plank");
  plank.SetLocalScale({0, 0, 1});
  EXPECT_EQ(HitAt({0, 0}), "");
}

TEST_F(PhysicsTest, TheNearestBoxWinsAndThenTheOneDrawnOnTop) {
  Box("Top", {0, 0, 0}).Owner().AddComponent<SpriteRenderer>().sortingOrder = 5;
  Box("Under", {0, 0, 0}).Owner().AddComponent<SpriteRenderer>().sortingOrder = 1;
  BoxCollider& near = Box("Near", {0, 0, -1});
  near.Owner().SetLayer("Effects");
  Box("Behind the ray", {0, 0, -20});

  EXPECT_EQ(HitAt({0, 0}), "Near");
  EXPECT_EQ(HitAt({0, 0}, 100, {"Default"}), "Top");
  // A reach of 5 ends at z -5, short of the nearest box at -1.
  EXPECT_EQ(HitAt({0, 0}, 5), "");
  near.SetEnabled(false);
  EXPECT_EQ(HitAt({0, 0}), "Top");
}

TEST_F(PhysicsTest, ABoxEntersAndLeavesOnceButDisablingIsNoExit) {
  ContactLog& log = Trigger();
  // Its upright bounds overlap the trigger from the start; its turned corner does not.
  BoxCollider& card = Box("Card", {2.2f, 2.2f, 3});
  card.Owner().SetLocalEulerAngles({0, 0, 45});
  Step();
  EXPECT_THAT(log.heard, ElementsAre());

  card.Owner().SetPosition({1, 1, 3});
  Step();
  card.SetEnabled(false);
  Step();
  card.SetEnabled(true);
  Step();
  card.Owner().SetPosition({9, 0, 3});
  Step();
  // The second entry comes from enabling the card again while it still overlaps. The depth of 3
  // plays no part.
  EXPECT_THAT(log.heard, ElementsAre("enter Card", "enter Card", "exit Card"));
}

TEST_F(PhysicsTest, EveryEntryOfAStepArrivesThoughTheFirstDisablesTheTrigger) {
  ContactLog& log = Trigger();
  log.disablesTrigger = true;
  Box("A", {1, 0, 0});
  Box("B", {-1, 0, 0});
  Step();
  EXPECT_THAT(log.heard, ElementsAre("enter A", "enter B"));
}

}  // namespace
}  // namespace Orvane
