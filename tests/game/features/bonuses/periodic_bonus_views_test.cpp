/*
 * Runs the timer, progress bar and state views of a periodic bonus in a real World against a fake
 * service. Each view finds its bonus by the "bonusType" name in its JSON fields, and the fake
 * answers with one shared meter whose numbers the tests set by hand. What the views send to their
 * configured targets lands in a Recorder as short strings, so a test can check both values and
 * order. The meter does not count down by itself: stepping the world moves the views' time, while
 * the bonus changes only when a test writes to it.
 */
#include "game/features/bonuses/periodic_bonus_views.h"

#include <cmath>

#include <gmock/gmock.h>

#include "backend/foundation/bridge/foundation_bindings.h"
#include "backend/foundation/events/event_service.h"
#include "engine/ui/image.h"
#include "game/features/bonuses/periodic_bonus.h"
#include "game/features/bonuses/periodic_bonus_service.h"
#include "tests/backend_support/scene_fixture.h"
#include "tests/support/expected_log.h"

namespace Orvane::Solitaire {
namespace {

using testing::ElementsAre;

// A meter whose numbers the test sets.
struct FakeMeter : Object, IPeriodicBonus, IBonusProgress {
  Event<>& StateChanged() override { return changed; }
  // Both conditions count: with no time left but ready false the meter is neither collectable nor
  // waiting, a third state that the last test relies on.
  bool CanBeCollected() override { return remaining <= 0 && ready; }
  std::int64_t TimeRemaining() override { return remaining; }
  std::int32_t Period() const override { return 3600; }
  Backend::Reward Reward() override { return {"coins", 100}; }
  bool Collect() override { return false; }
  void Pause(Backend::INotificationService&) override {}
  void Unpause(Backend::INotificationService&) override {}
  float Progress() override { return progress; }

  Event<> changed;
  std::int64_t remaining = 0;
  bool ready = true;
  float progress = 0;
};

struct FakeBonuses : Object, IPeriodicBonusService {
  IPeriodicBonus* GetBonus(const TypeInfo& type) const override {
    // Types are compared by address, so a bonus type other than LevelRetentionBonus gets null, as
    // one that the service does not serve.
    return &type == &TypeOf<LevelRetentionBonus>() ? meter.get() : nullptr;
  }
  std::shared_ptr<FakeMeter> meter = std::make_shared<FakeMeter>();
};

// Notes what the designer's lists call.
class Recorder final : public Component {
 public:
  // The names given here are the ones the JSON fields use, as in "Recorder.Seconds", so a rename
  // has to be made in both places.
  static void Describe(Type<Recorder>& type) {
    type.Base<Component>()
        .Method("Seconds", &Recorder::Seconds)
        .Method("Share", &Recorder::Share)
        .Method("End", &Recorder::End)
        .Method("Wait", &Recorder::Wait);
  }

  void Seconds(int seconds) { calls.push_back(std::to_string(seconds)); }
  // In hundredths.
  void Share(float share) { calls.push_back(std::to_string(std::lround(share * 100))); }
  void End() { calls.push_back("end"); }
  void Wait() { calls.push_back("wait"); }

  std::vector<std::string> calls;
};

ORVANE_TYPE(Recorder);

class PeriodicBonusViewsTest : public testing::Test {
 protected:
  // The fake is bound as an instance, so a change made through Meter() is seen by the views that
  // ask the container for the service. Members are initialised before this body runs, which is why
  // `bonuses` can be bound here.
  PeriodicBonusViewsTest() {
    Container& container = world.RootContainer();
    Backend::InstallFoundation(container);
    container.BindAll<Backend::EventService>();
    container.Bind<IPeriodicBonusService>().FromInstance(bonuses);
  }

  template <class T>
  T& Add(std::string_view path, std::string_view fields) {
    return Testing::AddComponent<T>(world, path, fields);
  }

  void RunSeconds(double seconds) {
    // Whole frames are stepped, so the run may pass the asked time by up to a frame. Callers add a
    // little, as in 1.05, to be sure that a one-second tick falls inside.
    for (double t = 0; t < seconds; t += World::kFrameSeconds) world.Step();
  }

  FakeMeter& Meter() { return *bonuses->meter; }

  World world;
  std::shared_ptr<FakeBonuses> bonuses = std::make_shared<FakeBonuses>();
};

TEST_F(PeriodicBonusViewsTest, TheBonusIsFoundByItsFullOrItsOwnNameAndAWrongNameIsLogged) {
  for (const char* name :
       {"LevelRetentionBonus", "Orvane.Solitaire.Services.PeriodicBonus.Bonuses.LevelRetentionBonus"}) {
    EXPECT_EQ(Add<PeriodicBonusState>("Found", R"({"bonusType": ")" + std::string(name) + R"("})").Bonus(), &Meter())
        << name;
  }
  EXPECT_EQ(Add<PeriodicBonusState>("Unconfigured", R"({"bonusType": "TimedBonus"})").Bonus(), nullptr);
  // Declared after the lookups above, so that the message is expected from the wrong name alone. A
  // known type that the service does not serve gives null as well.
  const Testing::ExpectedLog error("Unable to find periodic bonus of type `NoSuchBonus`.");
  EXPECT_EQ(Add<PeriodicBonusState>("Wrong", R"({"bonusType": "NoSuchBonus"})").Bonus(), nullptr);
}

TEST_F(PeriodicBonusViewsTest, TheTimerReportsTheSecondsLeftThenTheShareOfThePeriodThatHasPassed) {
  Meter().remaining = 1800;
  Meter().ready = false;
  auto& heard = Add<Recorder>("Recorder", "{}");
  Add<PeriodicBonusTimer>("Timer", R"({"bonusType": "LevelRetentionBonus", "frequency": 1,
      "onTimer": {"target": "Recorder", "call": "Recorder.Seconds"},
      "onProgress": {"target": "Recorder", "call": "Recorder.Share"},
      "onTimerEnd": {"target": "Recorder", "call": "Recorder.End"}})");
  // The first report comes at once and carries the seconds alone; the share joins it from the next
  // tick.
  world.Step();
  EXPECT_THAT(heard.calls, ElementsAre("1800"));
  RunSeconds(1.05);
  // The meter still says 1800, since nothing lowers it. The share is (3600 - 1800) / 3600 = 0.5,
  // recorded as 50.
  EXPECT_THAT(heard.calls, ElementsAre("1800", "1800", "50"));

  Meter().remaining = 0;
  Meter().ready = true;
  RunSeconds(1.05);
  EXPECT_THAT(heard.calls, ElementsAre("1800", "1800", "50", "0", "100", "end"));
  // Once the end has been told the timer is silent: two more seconds add nothing to the six calls.
  RunSeconds(2);
  EXPECT_EQ(heard.calls.size(), 6u);
}

TEST_F(PeriodicBonusViewsTest, AReadyBonusStartsNoCountdownButAStartedOneEndsAtOnce) {
  auto& heard = Add<Recorder>("Recorder", "{}");
  auto& timer = Add<PeriodicBonusTimer>("Timer", R"({"bonusType": "LevelRetentionBonus",
      "onTimer": {"target": "Recorder", "call": "Recorder.Seconds"},
      "onTimerEnd": {"target": "Recorder", "call": "Recorder.End"}})");
  RunSeconds(1);
  EXPECT_TRUE(heard.calls.empty());
  // Started by hand, the timer does not refuse a bonus that is already ready; it reports zero
  // seconds and the end within one step.
  timer.StartTimer();
  world.Step();
  EXPECT_THAT(heard.calls, ElementsAre("0", "end"));
}

TEST_F(PeriodicBonusViewsTest, TheBarKeepsToItsRegionBetweenTheEnds) {
  auto& bar = Add<PeriodicBonusProgress>("Bar", R"({"bonusType": "LevelRetentionBonus", "fillRegion": [0.1, 0.9]})");
  // Between the ends the share is mapped into the region: 0.2 gives 0.1 + 0.2 * 0.8 = 0.26.
  // Exactly 0 and 1 are not mapped, so an empty bar is quite empty and a full one quite full.
  for (const auto& [progress, fill] :
       std::vector<std::pair<float, float>>{{0.5f, 0.5f}, {0.2f, 0.26f}, {0, 0}, {1, 1}}) {
    EXPECT_NEAR(bar.GetFillAmount(progress), fill, 1e-6) << progress;
  }

  // It fills towards the meter's share whenever the bonus changes.
  auto& image = Testing::ObjectAt(world, "Meter").AddComponent<Image>();
  // Starting from 0 makes sure that the 0.5 at the end comes from the fill and not from the
  // image's initial value.
  image.SetFillAmount(0);
  Add<PeriodicBonusProgress>("Meter", R"({"bonusType": "LevelRetentionBonus", "image": "Meter", "fillDuration": 0.5,
      "fillRegion": [0.1, 0.9]})");
  Meter().progress = 0.5f;
  world.Step();
  Meter().changed();
  // One second is twice the fillDuration, so the movement has ended before the check. The target
  // is 0.1 + 0.5 * 0.8 = 0.5.
  RunSeconds(1);
  EXPECT_FLOAT_EQ(image.fillAmount, 0.5f);
}

TEST_F(PeriodicBonusViewsTest, TheStateIsToldAgainAtEachEnableButOncePerChange) {
  Meter().remaining = 60;
  Meter().ready = false;
  auto& heard = Add<Recorder>("Recorder", "{}");
  auto& state = Add<PeriodicBonusState>("State", R"({"bonusType": "LevelRetentionBonus",
      "onBonusAvailable": {"target": "Recorder", "call": "Recorder.End"},
      "onBonusUnavailable": {"target": "Recorder", "call": "Recorder.Wait"}})");
  world.Step();
  state.Owner().SetActive(false);
  state.Owner().SetActive(true);
  // One "wait" comes from the first enable and one from the second, although the bonus did not
  // change between them.
  EXPECT_THAT(heard.calls, ElementsAre("wait", "wait"));

  Meter().remaining = 0;
  Meter().ready = true;
  Meter().changed();
  // The second signal brings no new state, so "end" is recorded once.
  Meter().changed();
  EXPECT_THAT(heard.calls, ElementsAre("wait", "wait", "end"));

  // A meter that has no met goal is neither available nor waiting.
  Meter().ready = false;
  Meter().changed();
  EXPECT_EQ(heard.calls.size(), 3u);
}

}  // namespace
}  // namespace Orvane::Solitaire
