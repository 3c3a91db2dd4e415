/*
 * Checks how scene objects live: creation, activation, starting, destruction, injection, scene
 * loading, parenting and routines. A Probe on each object writes every hook it gets into a shared
 * Journal, and a test can hang a reaction on one of those lines to act from inside the hook. The
 * fixture keeps a template "A" with a child "B", and tests spawn copies, step the world and
 * compare the lines taken from the journal. Taking empties it, so each comparison covers only what
 * happened since the last.
 */
#include <gmock/gmock.h>

#include "engine/scene/context.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/world.h"
#include "tests/support/expected_log.h"

namespace Orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Where probes write what happens to them, and where a test hangs what they should do then.
struct Journal : Object {
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  std::vector<std::string> lines;
  // Keyed by the whole line, such as "B started". A reaction stays in place and runs each time its
  // line is written.
  std::map<std::string, std::function<void(Component&)>> reactions;
};

struct Probe : Component {
  static void Describe(Type<Probe>& type) {
    // Declares the injection method and the field that copying has to carry over.
    type.Base<Component>().Inject(&Probe::Meet).Field("others", &Probe::others);
  }

  void Meet(Handle<Journal> shared) {
    // Must be set before the note, which writes through it.
    journal = shared;
    Note("injected");
  }
  void Note(const std::string& what) {
    const std::string line = Owner().Name() + " " + what;
    journal->lines.push_back(line);
    // Comes last because a reaction may destroy this probe, after which no member may be touched.
    if (journal->reactions.contains(line)) journal->reactions[line](*this);
  }
  void HandleCreated() override { Note("created"); }
  void HandleEnabled() override { Note("enabled"); }
  void HandleStarted() override { Note("started"); }
  void HandleDisabled() override { Note("disabled"); }
  void HandleDestroyed() override { Note("destroyed"); }

  // Each step is noted before the wait. Count(2) writes steps 0 and 1 and ends when it is resumed
  // after the second.
  Routine Count(int steps) {
    for (int i = 0; i < steps; ++i) {
      Note("step " + std::to_string(i));
      co_yield NextFrame();
    }
  }

  Handle<Journal> journal;
  std::vector<Handle<Probe>> others;
};
ORVANE_TYPE(Probe);

struct OwnJournal : Component, IInstaller {
  void InstallBindings(Container& container) override { container.Bind<Journal>(); }
};
ORVANE_TYPE(OwnJournal);

class SceneTest : public testing::Test {
 protected:
  SceneTest() {
    // Bound by address, so every probe injected from the root container writes into the fixture's
    // own journal.
    world->RootContainer().Bind<Journal>().FromInstance(&journal);
    pair.AddComponent<Probe>();
    pair.AddChild("B").AddComponent<Probe>();
  }

  SceneObject& Spawn() { return Instantiate(world->RootContainer(), pair); }
  // Returns a copy whose hooks have all run and empties the journal, so that a test sees only what
  // it causes itself.
  Probe& SpawnStarted() {
    Probe& probe = *Spawn().GetComponent<Probe>();
    Step();
    journal.Take();
    return probe;
  }
  void Step(int frames = 1) {
    while (frames-- > 0) world->Step();
  }

  // Declared before the world so that it outlives it, as probes still write here while the world
  // is torn down.
  Journal journal;
  std::unique_ptr<World> world = std::make_unique<World>();
  SceneObject& pair = world->CreateTemplate("A");
};

TEST_F(SceneTest, RunsTheLifeCycleInOrder) {
  // An inactive object is injected with the rest, but it is created and enabled only once it
  // becomes active.
  pair.Find("B")->SetActive(false);
  const Handle<SceneObject> copy = &Spawn();
  EXPECT_THAT(journal.Take(), ElementsAre("A injected", "B injected", "A created", "A enabled"));

  copy->Find("B")->SetActive(true);
  // Activation runs its hooks at once, while starting waits for a frame. The second frame shows
  // that nothing starts twice.
  Step(2);
  EXPECT_THAT(journal.Take(), ElementsAre("B created", "B enabled", "A started", "B started"));

  copy->SetActive(false);
  copy->SetActive(true);
  copy->Destroy();
  EXPECT_THAT(journal.Take(), ElementsAre("A disabled", "B disabled", "A enabled", "B enabled"));
  // Destroy() only marks the object, so the handle holds until the next step.
  EXPECT_TRUE(copy);

  Step();
  EXPECT_THAT(journal.Take(), ElementsAre("A disabled", "B disabled", "A destroyed", "B destroyed"));
  EXPECT_FALSE(copy);
}

TEST_F(SceneTest, AHookMayDeactivateOrDestroyWhatItRunsOn) {
  // Deactivating in the first hook holds back the enabling and starting of A, and the creation of
  // B below it.
  journal.reactions["A created"] = [](Component& probe) { probe.Owner().SetActive(false); };
  SceneObject& copy = Spawn();
  Step();
  EXPECT_THAT(journal.Take(), ElementsAre("A injected", "B injected", "A created"));

  // Removes only the component, so B, its object's child, still comes to life and can then destroy
  // the whole copy from its own hook.
  journal.reactions["A enabled"] = [](Component& probe) { probe.DestroyImmediately(); };
  journal.reactions["B started"] = [](Component& probe) { probe.Owner().Parent()->Destroy(); };
  copy.SetActive(true);
  EXPECT_FALSE(copy.GetComponent<Probe>());
  Step();
  EXPECT_THAT(journal.Take(), ElementsAre("A enabled", "A disabled", "A destroyed", "B created", "B enabled",
                                          "B started", "B disabled", "B destroyed"));
}

TEST_F(SceneTest, AThrowingHookIsLoggedWithItsPathAndTheFrameGoesOn) {
  const Testing::ExpectedLog logged("A (Probe): broken");
  journal.reactions["A started"] = [](Component&) { throw std::runtime_error("broken"); };
  Spawn();
  Step();
  // A's exception must not keep B from starting in the same frame.
  EXPECT_EQ(journal.lines.back(), "B started");
}

TEST_F(SceneTest, ACopyRemapsInnerReferencesOnly) {
  Probe& outsider = SpawnStarted();
  // One reference into the template, one outside it and one empty. Only the first has a
  // counterpart in the copy.
  pair.GetComponent<Probe>()->others = {pair.Find("B")->GetComponent<Probe>(), &outsider, nullptr};
  SceneObject& copy = Spawn();
  EXPECT_THAT(copy.GetComponent<Probe>()->others,
              ElementsAre(copy.Find("B")->GetComponent<Probe>(), &outsider, nullptr));
}

TEST_F(SceneTest, AContextServesItsOwnTreeAndGoesWithIt) {
  pair.Find("B")->AddComponent<Context>();
  pair.Find("B")->AddComponent<OwnJournal>();
  SceneObject& copy = Spawn();
  const Handle<Journal> own = copy.Find("B")->GetComponent<Probe>()->journal;
  // The context under B supplies another journal, so B's lines are missing from this one.
  EXPECT_THAT(journal.Take(), ElementsAre("A injected", "A created", "A enabled"));
  EXPECT_THAT(own->Take(), ElementsAre("B injected", "B created", "B enabled"));

  copy.Destroy();
  Step();
  EXPECT_FALSE(own);
}

TEST_F(SceneTest, LoadingASceneReplacesAllButThePersistentObjects) {
  world->SetSceneSource([&](const std::string& name) { return name == "A" ? &pair : nullptr; });
  world->sceneLoaded += [&](const std::string& name) { journal.lines.push_back(name + " loaded"); };
  // An unknown name throws at once and leaves the current scene as it is.
  EXPECT_THROW(world->LoadScene("Nowhere"), std::invalid_argument);
  SpawnStarted().Owner().Find("B")->KeepAcrossScenes();

  world->LoadScene("A");
  Step();
  // The kept B writes nothing although its parent A is destroyed. The load is announced after the
  // new objects are enabled and before they start.
  EXPECT_THAT(journal.Take(), ElementsAre("A disabled", "A destroyed", "A injected", "B injected", "A created",
                                          "A enabled", "B created", "B enabled", "A loaded", "A started", "B started"));
  EXPECT_EQ(world->SceneName(), "A");
  // The B that was kept and the new A and B. The template's probes are not counted.
  EXPECT_EQ(world->FindComponents<Probe>().size(), 3);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndBearsAZeroScale) {
  SceneObject& carrier = world->CreateObject("Carrier");
  carrier.SetLocalPosition({5, 0, 0});
  carrier.SetLocalEulerAngles({0, 0, 90});
  carrier.SetLocalScale(Vec3(2));
  SceneObject& card = world->CreateObject("Card");
  card.SetLocalPosition({5, 4, 0});

  card.SetParent(&carrier);
  // The card is 4 above the carrier. Turning that back by 90 degrees gives (4, 0), and the scale
  // of 2 halves it to (2, 0). Its own turn becomes -90, read as 270.
  EXPECT_LT(glm::distance(card.LocalPosition(), {2, 0, 0}), 1e-5);
  EXPECT_NEAR(card.LocalEulerAngles().z, 270, 1e-3);
  EXPECT_EQ(card.LocalScale(), Vec3(0.5f));

  carrier.SetLocalScale({0, 0, 1});
  card.SetParent(nullptr);
  // Leaving the flattened carrier keeps the world scale, 0.5 times (0, 0, 1).
  EXPECT_EQ(card.LocalScale(), Vec3(0, 0, 0.5f));
  // Going back would divide by that zero scale, which must not give NaN.
  card.SetParent(&carrier);
  EXPECT_FALSE(glm::any(glm::isnan(card.Position() + card.LocalScale() + card.EulerAngles())));
  // The card is already below the carrier, so this would close a loop.
  EXPECT_THROW(carrier.SetParent(&card), std::logic_error);
}

TEST_F(SceneTest, ARoutineStepsAtOnceThenOnceAFrame) {
  RoutineHandle handle;
  journal.reactions["A started"] = [&](Component& probe) {
    handle = probe.StartRoutine(static_cast<Probe&>(probe).Count(2));
  };
  Spawn();
  journal.Take();
  Step();
  // Step 0 stands before B's start because StartRoutine() runs the routine up to its first wait
  // before it returns.
  EXPECT_THAT(journal.Take(), ElementsAre("A started", "A step 0", "B started"));
  Step();
  EXPECT_THAT(journal.Take(), ElementsAre("A step 1"));
  EXPECT_TRUE(handle);
  Step();
  EXPECT_FALSE(handle);
}

Routine WaitThenCount(Probe* probe) {
  co_yield WaitForSeconds{0.5};
  co_yield probe->Count(1);
  co_yield WaitForRealSeconds{3600};
  probe->Note("done");
}

TEST_F(SceneTest, RoutinesWaitForGameTimeNestedRoutinesAndRealTime) {
  Probe& probe = SpawnStarted();
  probe.StartRoutine(WaitThenCount(&probe));
  world->GetClock().SetTimeScale(0.5f);
  // At half speed 0.5 seconds of game time take a whole real second, which is not over after 59
  // frames but is within the next three.
  Step(59);
  EXPECT_THAT(journal.Take(), IsEmpty());
  Step(3);
  EXPECT_THAT(journal.Take(), ElementsAre("A step 0"));
  // Passes the hour of real time without stepping through its frames.
  world->GetClock().Skip(3600);
  Step();
  EXPECT_THAT(journal.Take(), ElementsAre("A done"));
}

TEST_F(SceneTest, ARoutineMayEndItselfInAnyWay) {
  const std::function<void(Component&)> endings[] = {
      [](Component& probe) { probe.StopAllRoutines(); },
      [](Component& probe) { probe.DestroyImmediately(); },
      [](Component& probe) { probe.Owner().Destroy(); },
      [](Component& probe) {
        probe.Owner().SetActive(false);
        // An inactive object starts no routine and returns an empty handle. Activating it again
        // does not bring the stopped one back.
        EXPECT_FALSE(probe.StartRoutine(static_cast<Probe&>(probe).Count(9)));
        probe.Owner().SetActive(true);
      },
  };
  for (const auto& ending : endings) {
    Probe& probe = SpawnStarted();
    // Step 0 is written as the routine starts and step 1 in the first frame, so the ending runs
    // inside the routine it ends.
    journal.reactions["A step 1"] = ending;
    const RoutineHandle handle = probe.StartRoutine(probe.Count(9));
    Step(3);
    EXPECT_FALSE(handle);
    EXPECT_THAT(journal.Take(), testing::Not(testing::Contains("A step 2")));
  }
}

TEST(World, LeavesNothingBehindWhenTornDownTwice) {
  // The second round would show state that the first world left behind in the process.
  for (int round = 0; round < 2; ++round) {
    Handle<Journal> service;
    Handle<Probe> probe;
    const auto captured = std::make_shared<int>();
    {
      World world;
      world.RootContainer().Bind<Journal>();
      service = world.RootContainer().Resolve<Journal>();
      // The container is passed so that the probe is injected; without a journal its first note
      // would have nowhere to go.
      probe = &world.CreateObject("A").AddComponent<Probe>(&world.RootContainer());
      // Still far from its end when the world goes.
      probe->StartRoutine(probe->Count(100));
      world.On(Phase::Layout, [captured] {});
      world.Step();
      EXPECT_EQ(world.GetClock().Frame(), 1);
    }
    EXPECT_FALSE(service);
    EXPECT_FALSE(probe);
    // Only the local pointer is left, so the world has let go of the callback that held the other.
    EXPECT_EQ(captured.use_count(), 1);
  }
}

}  // namespace
}  // namespace Orvane
