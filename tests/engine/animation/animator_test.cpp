/*
 * Loads small JSON controllers into an animator and checks the events, field values and state
 * changes that come out. Flyer is the target of tracks and events and records what it is told,
 * while SkipHalf re-enters the animator from a state's callback. Most tests call Advance directly,
 * which gives them exact times instead of whole frames.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/animation/animator_controller.h"
#include "engine/animation/state_behaviour.h"
#include "engine/core/types/serialization.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/stage.h"
#include "engine/scene/world.h"

namespace Orvane {
namespace {

using testing::ElementsAre;

// Describe registers the names by which the JSON reaches this component, "Flyer.progress" and
// "Flyer.Say". Say records the word before it calls onSay, so a handler that interrupts the
// animator still leaves its own event counted.
struct Flyer : Component {
  static void Describe(Type<Flyer>& type) {
    type.Base<Component>().Field("progress", &Flyer::progress).Method("Say", &Flyer::Say);
  }
  void Say(const std::string& word) {
    said.push_back(word);
    onSay();
  }

  float progress = 0;
  std::vector<std::string> said;
  Callback<> onSay;
};
ORVANE_TYPE(Flyer);

struct SkipHalf : StateBehaviour {
  // Advances the animator from inside its own entry callback, so the state starts half played.
  void OnStateEnter(Animator& animator, const StateInfo& state) override { animator.Advance(state.length / 2); }
  void OnStateExit(Animator& animator, const StateInfo& state) override {
    animator.Owner().GetComponent<Flyer>()->Say("left " + state.name);
  }
};
ORVANE_TYPE(SkipHalf);

struct AuthoredData : ReadContext {
  bool IsContent() const override { return true; }
  std::shared_ptr<Asset> FindAsset(const std::string& name, const TypeInfo&) override {
    // One sprite is kept per name, so keys with the same name share a pointer, and a test can
    // compare pointers to tell which picture was meant.
    std::shared_ptr<Sprite>& sprite = sprites[name];
    if (!sprite) sprite = std::make_shared<Sprite>();
    return sprite;
  }

  std::map<std::string, std::shared_ptr<Sprite>> sprites;
};

// No transition leads to "Fly", so the tests rely on a trigger entering the state of the same
// name. "Cancel" has no such state and works through anyState.
constexpr const char* kFlight = R"({
  "triggers": ["Cancel", "Fly"],
  "anyState": [{"to": "Idle", "when": "Cancel"}],
  "states": {
    "Idle": {},
    "Fly": {"tracks": {"Flyer.progress": [[0, 0], [1, 1]]}, "next": "Idle",
            "events": [[0, "Flyer.Say", "start"], [0.5, "Flyer.Say", "half"], [1, "Flyer.Say", "end"]]}}})";

class AnimatorTest : public testing::Test {
 protected:
  void Load(const char* text) {
    auto controller = std::make_shared<AnimatorController>();
    ReadValue(ValueOf(*controller), ParseJson(text), context);
    animator.SetController(controller);
    // The check needs the controller in place, because track and event names are looked up on the
    // animator's object and its children.
    animator.CheckContent();
  }

  AuthoredData context;
  // The world must be declared before the references below, whose initializers create objects in
  // it.
  World world;
  SceneObject& object = world.CreateObject("Card");
  SceneObject& face = object.AddChild("Face");
  Flyer& flyer = object.AddComponent<Flyer>();
  Animator& animator = object.AddComponent<Animator>();
};

// The trigger is set while the object is inactive and must survive until it is active again. One
// advance of 5 s then passes the whole 1 s clip: its three events fire in order, progress stays at
// the last key's 1, and the extra frame repeats nothing.
TEST_F(AnimatorTest, FiresEachEventOnceEvenInOneLongFrame) {
  Load(kFlight);
  object.SetActive(false);
  animator.SetTrigger("Fly");
  object.SetActive(true);
  animator.Advance(5);
  world.Step();
  EXPECT_THAT(flyer.said, ElementsAre("start", "half", "end"));
  EXPECT_EQ(flyer.progress, 1);
  EXPECT_FALSE(animator.IsBusy());
}

// The second flight starts from zero, so after 0.25 s progress is 0.25 and "start" has been said
// twice. Had the first flight gone on, it would be at 0.4 + 0.25 = 0.65 and would have said
// "half".
TEST_F(AnimatorTest, CancelCutsOffTheOldFlightButNotOneTriggeredWithIt) {
  Load(kFlight);
  animator.SetTrigger("Fly");
  animator.Advance(0.4f);
  animator.SetTrigger("Cancel");
  animator.SetTrigger("Fly");
  animator.Advance(0.25f);
  EXPECT_THAT(flyer.said, ElementsAre("start", "start"));
  EXPECT_FLOAT_EQ(flyer.progress, 0.25f);
}

TEST_F(AnimatorTest, AHandlerMayInterruptInAnyWayButReparentingDoesNot) {
  // Each reaction runs inside the "start" event, with the number of events expected from the whole
  // flight. Deactivating comes last because nothing activates the object again for a later case.
  const std::pair<Callback<>, std::size_t> cases[] = {
      {[&] { object.SetParent(&world.CreateObject("Elsewhere")); }, 3},
      {[&] { animator.SetTrigger("Cancel"); }, 1},
      {[&] { animator.SetController(nullptr); }, 1},
      {[&] { object.SetActive(false); }, 1},
  };
  for (const auto& [reaction, events] : cases) {
    Load(kFlight);
    flyer.said.clear();
    flyer.onSay = reaction;
    animator.SetTrigger("Fly");
    animator.Advance(2);
    EXPECT_EQ(flyer.said.size(), events);
  }
}

// The null key starts from the current y of 2, so halfway through InQuad it is 2 + 8 * 0.25 = 4.
// The scale 1 counts for x and y, which reach (1 + 3) / 2 = 2 and (1 + 5) / 2 = 3, while z stays
// 1. The face stays active at 0.5 s because its only key is at 0.75 s.
TEST_F(AnimatorTest, DrivesPartsAndActivityFromWhereTheyStood) {
  Load(R"({"states": {"Go": {"tracks": {
    "position.y": [[0, null], [1, 10, "InQuad"]], "Face.scale": [[0, 1], [1, [3, 5]]], "Face.active": [[0.75, false]]}}}})");
  object.SetLocalPosition({7, 2, 0});
  animator.Advance(0.5f);
  EXPECT_EQ(object.LocalPosition(), Vec3(7, 4, 0));
  EXPECT_EQ(face.LocalScale(), Vec3(2, 3, 1));
  EXPECT_TRUE(face.ActiveSelf());
  animator.Advance(0.5f);
  EXPECT_FALSE(face.ActiveSelf());

  object.SetLocalPosition(Vec3(0));
  animator.Advance(1);
  EXPECT_EQ(object.LocalPosition(), Vec3(0)) << "a finished clip lets go";
}

TEST_F(AnimatorTest, FollowsConditionsAndTellsBehaviours) {
  Load(R"({"bools": {"Active": true}, "ints": {"Locks": 3},
    "anyState": [{"to": "Open", "when": ["Locks <= 0", "!Active"]}],
    "states": {
      "Shut": {"loop": true, "tracks": {"Flyer.progress": [[0, 0], [2, 1]]}, "behaviours": [{"type": "SkipHalf"}]},
      "Open": {"events": [[0, "Flyer.Say", "open"]]}}})");
  animator.SetInteger("Locks", 0);
  // SkipHalf has already played 1 s of the 2 s loop on entry, so 1.5 s more makes 2.5 s, which
  // wraps to 0.5 s and gives 0.5 / 2 = 0.25. Locks is 0 by now, but Active is still true, and the
  // transition needs both conditions.
  animator.Advance(1.5f);
  EXPECT_FLOAT_EQ(flyer.progress, 0.25f);

  animator.SetBool("Active", false);
  world.Step();
  world.Step();
  EXPECT_THAT(flyer.said, ElementsAre("left Shut", "open"));
}

TEST_F(AnimatorTest, HasThePicturesThatItsKeysPutOnDecodedAhead) {
  face.AddComponent<SpriteRenderer>();
  Load(R"({"triggers": ["Win"], "states": {
    "Watching": {"loop": true, "tracks": {"scale.y": [[0, 1], [1, 2]]}},
    "Win": {"tracks": {"Face.SpriteRenderer.sprite": [[0, "cheer"], [0.5, "wink"], [1, "cheer"]]}, "next": "Watching"}}})");
  std::vector<std::shared_ptr<Sprite>> asked;
  world.Get<Stage>().preloadWanted += [&](const std::shared_ptr<Sprite>& sprite) { asked.push_back(sprite); };
  world.Step();
  // "Win" is never triggered here, yet its pictures are asked for, and "cheer" only once although
  // two keys use it.
  EXPECT_THAT(asked, ElementsAre(context.sprites.at("cheer"), context.sprites.at("wink")))
      << "before the state that shows them is entered";
}

TEST_F(AnimatorTest, RefusesContentThatNamesWhatIsNotThere) {
  // Each state breaks one reference: the next state, a condition's name, a child object, a field,
  // a part of a plain number, and an event's method. The error may come from reading or from
  // CheckContent, as Load does both.
  for (const char* state : {R"({"next": "Nowhere"})", R"({"transitions": [{"to": "A", "when": "Unknown"}]})",
                            R"({"tracks": {"Back.active": true}})", R"({"tracks": {"Flyer.height": 1}})",
                            R"({"tracks": {"Flyer.progress.y": 1}})", R"({"events": [[0, "Shout"]]})"}) {
    EXPECT_THROW(Load((R"({"states": {"A": )" + std::string(state) + "}}").c_str()), DataError) << state;
  }
}

}  // namespace
}  // namespace Orvane
