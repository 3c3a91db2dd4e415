/*
 * Runs the components that tie game events to scene objects and animators, each set up from JSON.
 * The fixture counts KnockEvent in knocks and builds a door whose animator has two states, so a
 * test can check what a behaviour does on entering, on leaving and in between. A trigger set on
 * the door is followed by a world step before its effect is checked.
 */
#include "engine/animation/animator.h"
#include "engine/core/types/serialization.h"
#include "game/widgets/bridges/event_bridges.h"
#include "tests/game/widgets/widget_test.h"
#include "tests/support/expected_log.h"

namespace Orvane::Solitaire {

namespace {

struct KnockEvent : Backend::IGameEvent {};
ORVANE_TYPE(KnockEvent);

class BridgesTest : public WidgetTest {
 protected:
  BridgesTest() {
    events.AddListener<KnockEvent>(&world, [this] { ++knocks; });
  }

  // Goes from Shut to Open and back by triggers of those names.
  Animator& AddDoor(const std::string& behavioursOfOpen) {
    // The argument is spliced in as the inside of a JSON array, so several behaviours are passed
    // as objects separated by commas.
    auto& door = Add<Animator>("Door", R"({"controller": {"triggers": ["Shut", "Open"], "states": {"Shut": {},
                                           "Open": {"behaviours": [)" +
                                           behavioursOfOpen + "]}}}}");
    world.Step();
    return door;
  }
  void Fire(Animator& animator, const std::string& trigger) {
    animator.SetTrigger(trigger);
    world.Step();
  }

  Backend::IEventService& events = Get<Backend::IEventService>();
  int knocks = 0;
};

TEST_F(BridgesTest, AnEventNamedInContentIsRaisedAndHeard) {
  int calls = 0;
  Add<SetActiveOnEvent>("Lamp", R"({"gameEventType": "KnockEvent", "active": true})");
  Add<InvokeEngineEventOnGameEvent>("Bell", R"({"gameEventType": "KnockEvent"})").engineEvent += [&] { ++calls; };
  // The lamp is off when the event comes, so its component has to hear events while its object is
  // inactive.
  At("Lamp").SetActive(false);
  world.Step();
  Add<DispatchEvent>("Button", R"({"gameEventType": "KnockEvent"})").Dispatch();
  EXPECT_TRUE(At("Lamp").ActiveSelf());
  EXPECT_EQ(calls, 1);
}

TEST_F(BridgesTest, ANameThatIsNoEventIsRefused) {
  // Animator is a known type but no event, and the component is refused while it is being added.
  // The unknown name below only logs an error when raised.
  EXPECT_THROW(Add<DispatchEvent>("Button", R"({"gameEventType": "Animator"})"), DataError);
  const Testing::ExpectedLog error("'Nothing' is not an event");
  GameEventType{"Nothing"}.Raise(events);
}

TEST_F(BridgesTest, BehavioursActOnEnteringOrLeavingAsTheyAreSet) {
  At("Door/Frame/Sign");
  // RaiseEvent has no onEnter here and so waits for the exit, while ToggleObject acts on entry and
  // hides the sign.
  Animator& door = AddDoor(R"({"type": "RaiseEvent", "gameEventType": "KnockEvent"},
                              {"type": "ToggleObject", "objectName": "Sign", "onEnter": true})");
  Fire(door, "Open");
  EXPECT_EQ(knocks, 0);
  EXPECT_EQ(Shown("Door/Frame"), "");
  Fire(door, "Shut");
  EXPECT_EQ(knocks, 1);
}

TEST_F(BridgesTest, ATransitionBehaviourCanActOnBothEnteringAndLeaving) {
  Add<DispatchEvent>("Door", R"({"gameEventType": "KnockEvent"})");
  Animator& door = AddDoor(R"({"type": "SendMessageOnTransition", "methodName": "Dispatch", "when": ["Enter", "Exit"]},
                              {"type": "SetTriggerOnTransition", "triggerName": "Shut", "when": "Enter"})");
  Fire(door, "Open");
  // Entering Open dispatches once and sets Shut. This further step takes that transition, whose
  // exit dispatches the second time.
  world.Step();
  EXPECT_EQ(door.StateName(), "Shut");
  EXPECT_EQ(knocks, 2);
}

TEST_F(BridgesTest, AnEventFiresATriggerOnlyDuringItsState) {
  Animator& door = AddDoor(R"({"type": "SetTriggerOnGameEvent", "gameEventType": "KnockEvent", "trigger": "Shut"})");
  Fire(door, "Open");
  events.Raise(KnockEvent());
  world.Step();
  EXPECT_EQ(door.StateName(), "Shut");

  // Switching the object off leaves the state without an exit.
  Fire(door, "Open");
  At("Door").SetActive(false);
  At("Door").SetActive(true);
  world.Step();
  // The door is no longer in Open, so this event must not set a trigger.
  events.Raise(KnockEvent());
  EXPECT_FALSE(door.IsBusy());
}

}  // namespace

}  // namespace Orvane::Solitaire
