/*
 * Drives the live event views in a test world whose asset loads finish when a test delivers them,
 * so a test decides what arrives, in which order and whether it fails. A test fills the fake
 * service's active list, adds a view at a scene path and steps the world so that the view starts.
 * Changes and notification requests then travel over the event service of the root container, the
 * one the views listen to. The outcome is read from the scene itself: children under a container,
 * their active flags, and the order in which continuations ran.
 */
#include <gmock/gmock.h>

#include "backend/foundation/bridge/foundation_bindings.h"
#include "backend/foundation/events/event_service.h"
#include "engine/content/template.h"
#include "engine/ui/rect_transform.h"
#include "game/features/live_events/live_event_instantiator_view.h"
#include "game/features/live_events/live_event_marquee_view.h"
#include "game/features/live_events/live_event_notification_view.h"
#include "game/features/live_events/live_event_service.h"
#include "tests/backend_support/scene_fixture.h"
#include "tests/support/expected_log.h"

namespace Orvane::Solitaire {
namespace {

// Reports exactly what a test has put into the active list. Changing that list announces nothing,
// so a test that wants a running view to notice must also raise a LiveEventChangedEvent.
struct FakeLiveEvents : Object, ILiveEventService {
  std::vector<LiveEventPointer> ActiveEvents() const override { return active; }
  std::vector<LiveEventPointer> FutureEvents() const override { return {}; }
  LiveEventPointer FindActiveEvent(const std::string& name) override {
    // Compares through the Name member, so the first of several events with one name wins; an
    // unknown name gives null.
    const auto found = std::ranges::find(active, name, &LiveEventData::Name);
    return found != active.end() ? *found : nullptr;
  }
  LiveEventPointer FindEvent(const std::string&) const override { return nullptr; }

  std::vector<LiveEventPointer> active;
};

// Makes an event that does not run out during a test, as its end time is the largest 64-bit value.
// Asset strings read "name#path": "one#indicators/one" is requested as "indicators/one", while a
// failed load is logged under the part before the sign. An empty string means that the event has
// no such asset.
LiveEventPointer Event(std::string name, std::string indicator = "", std::string notification = "",
                       std::vector<Json> parameters = {}) {
  auto event = std::make_shared<LiveEventData>();
  event->joinPointName = std::move(name);
  event->endTime = std::numeric_limits<std::int64_t>::max();
  event->marqueeIndicatorAsset = std::move(indicator);
  event->notificationAsset = std::move(notification);
  event->adviceParameters = std::move(parameters);
  return event;
}

class LiveEventViewsTest : public testing::Test {
 protected:
  // The world and the fake are declared further down but are initialised before this body runs, so
  // both can be used here. The views resolve the same fake object that the tests hold.
  LiveEventViewsTest() {
    Container& container = world.RootContainer();
    Backend::InstallFoundation(container);
    container.BindAll<Backend::EventService>();
    container.BindAll<Testing::ManualAssetService>();
    container.Bind<ILiveEventService>().FromInstance(events);
  }

  template <class T>
  void Deliver(const std::string& id) {
    SceneObject& root = world.CreateTemplate(id);
    root.AddComponent<T>();
    Assets().Deliver(id, std::make_shared<Template>(root));
  }

  template <class T>
  T& Add(std::string_view path, std::string_view fields = "{}") {
    return Testing::AddComponent<T>(world, path, fields);
  }

  SceneObject& At(std::string_view path) { return Testing::ObjectAt(world, path); }
  // The cast keeps comparisons with plain integer literals signed.
  int Children(std::string_view path) { return static_cast<int>(At(path).Children().size()); }

  // Raises the request the way a placement does. The continuation may run before this returns,
  // when the request is not held by a container that shows it.
  void Request(const LiveEventPointer& event, Callback<> continuation) {
    ShowLiveEventNotificationEvent request;
    request.data = event;
    request.continuation = std::move(continuation);
    world.RootContainer().Resolve<Backend::IEventService>()->Raise(request);
  }

  World world;
  // Shared with the container, so an edit to the active list is what a view sees the next time it
  // asks.
  std::shared_ptr<FakeLiveEvents> events = std::make_shared<FakeLiveEvents>();
  Testing::ManualAssetService& Assets() { return *world.RootContainer().Resolve<Testing::ManualAssetService>(); }
};

TEST_F(LiveEventViewsTest, TheMarqueeShowsWhatLoadedWhenAnotherIndicatorFails) {
  events->active = {Event("One", "one#indicators/one"), Event("Two", "two#indicators/two"), Event("Bare")};
  At("Marquee/Items").AddComponent<RectTransform>();
  Add<LiveEventMarqueeView>("Marquee", R"({"itemContainer": "Marquee/Items", "stride": [400, 0]})");
  world.Step();
  // "Bare" has no indicator and so adds no request.
  EXPECT_THAT(Assets().requested, testing::ElementsAre("indicators/one", "indicators/two"));
  Deliver<LiveEventMarqueeItemView>("indicators/one");
  // Must exist before the null delivery, since that delivery is what writes the error. The log
  // gives the name "two", not the path.
  const Testing::ExpectedLog failure("Failed to load asset `two`");
  Assets().Deliver("indicators/two", nullptr);
  world.Step();
  // One of the two requests failed, and the marquee still shows the other instead of waiting for a
  // full set.
  ASSERT_EQ(Children("Marquee/Items"), 1);
  EXPECT_TRUE(At("Marquee/Items").Children().front()->ActiveSelf());
}

// Indicators already in memory arrive within their requests; the marquee still waits for all of them and cycles.
TEST_F(LiveEventViewsTest, CachedIndicatorsThatArriveAtOnceAllTakeTheirTurn) {
  // The templates are cached before the view is added, so its requests are answered while it is
  // still making them.
  for (const char* id : {"indicators/one", "indicators/two"}) {
    SceneObject& root = world.CreateTemplate(id);
    root.AddComponent<LiveEventMarqueeItemView>();
    Assets().Cache(id, std::make_shared<Template>(root));
  }
  events->active = {Event("One", "one#indicators/one"), Event("Two", "two#indicators/two")};
  At("Marquee/Items").AddComponent<RectTransform>();
  Add<LiveEventMarqueeView>("Marquee",
                            R"({"itemContainer": "Marquee/Items", "stride": [400, 0], "lingerTime": 1,
                                "transitionTime": 0.5})");
  world.Step();
  ASSERT_EQ(Children("Marquee/Items"), 2);
  SceneObject& second = *At("Marquee/Items").Children()[1];
  // Both items exist from the start, but the one whose turn has not come is inactive.
  EXPECT_FALSE(second.ActiveSelf());
  // At sixty steps a second these 120 steps are two seconds: past the 1 second of linger and 0.5
  // of transition of the first item, and still within the linger of the second.
  for (int frame = 0; frame < 60 * 2; ++frame) world.Step();
  EXPECT_TRUE(second.ActiveSelf()) << "the second event took its turn";
}

// An event that is switched on while the lobby is open joins the marquee at once, and leaves it when it ends.
TEST_F(LiveEventViewsTest, TheMarqueeFollowsEventsThatStartAndEndWhileItShows) {
  // Raises the change and nothing more. The active list has to be edited before this is called,
  // because a rebuild takes its events from the service.
  const auto changed = [&](const LiveEventPointer& event, bool on) {
    LiveEventChangedEvent raised;
    raised.data = event;
    raised.isActive = on;
    world.RootContainer().Resolve<Backend::IEventService>()->Raise(raised);
  };
  events->active = {Event("One", "one#indicators/one")};
  At("Marquee/Items").AddComponent<RectTransform>();
  Add<LiveEventMarqueeView>("Marquee", R"({"itemContainer": "Marquee/Items", "stride": [400, 0]})");
  world.Step();

  // Two switches at once, as back-to-back events make them, while the first indicator still loads: one rebuild.
  events->active.push_back(Event("Two", "two#indicators/two"));
  changed(events->active.back(), true);
  changed(events->active.front(), true);
  world.Step();
  world.Step();
  // The first build asked for "one", and the single rebuild asked for "one" and "two". A rebuild
  // for each of the two changes would have made five requests.
  EXPECT_THAT(Assets().requested, testing::ElementsAre("indicators/one", "indicators/one", "indicators/two"));
  Deliver<LiveEventMarqueeItemView>("indicators/one");
  Deliver<LiveEventMarqueeItemView>("indicators/two");
  world.Step();
  EXPECT_EQ(Children("Marquee/Items"), 2) << "the earlier build's late arrival is dropped";

  // Keeps the event alive past the erase, as the change raised below still has to carry it.
  const LiveEventPointer ended = events->active.front();
  events->active.erase(events->active.begin());
  changed(ended, false);
  world.Step();
  world.Step();
  // Delivered a second time, for the rebuild that the ending brings on.
  Deliver<LiveEventMarqueeItemView>("indicators/two");
  world.Step();
  ASSERT_EQ(Children("Marquee/Items"), 1);
  EXPECT_TRUE(At("Marquee/Items").Children().front()->ActiveSelf());
}

TEST_F(LiveEventViewsTest, ANotificationThatIsLoadingCountsAsShown) {
  Add<LiveEventNotificationContainerView>("Notifications", R"({"overlay": "Overlay"})");
  world.Step();
  std::vector<std::string> continued;
  const LiveEventPointer event = Event("One", "", "note#notes/one");
  Request(event, [&] { continued.push_back("first"); });
  // The overlay is up within the request itself, before any step and before the asset has arrived.
  EXPECT_TRUE(At("Overlay").ActiveSelf());
  Request(event, [&] { continued.push_back("second"); });
  // The second request finds the container busy, so it goes on at once and loads nothing; the
  // first is still held.
  EXPECT_THAT(continued, testing::ElementsAre("second"));
  EXPECT_EQ(Assets().requested.size(), 1);

  Deliver<LiveEventNotificationView>("notes/one");
  ASSERT_EQ(Children("Notifications"), 1);
  EXPECT_FALSE(At("Overlay").ActiveSelf());
  // Closing runs the continuation held since the first request, which is why "first" comes after
  // "second".
  At("Notifications").Children().front()->GetComponent<LiveEventNotificationView>()->Close();
  EXPECT_THAT(continued, testing::ElementsAre("second", "first"));
  // One without a notification goes on at once.
  Request(Event("Two"), [&] { continued.push_back("third"); });
  EXPECT_EQ(continued.back(), "third");
}

// Crosses two states, shown or still loading, with two endings, container destroyed or disabled.
// In all four the continuation must run exactly once, or the flow that asked would hang or advance
// twice.
TEST_F(LiveEventViewsTest, ANotificationEndedWithoutACloseStillGoesOnOnce) {
  struct Case {
    const char* name;
    bool shown;
    bool destroyed;  // else the container is disabled
  };
  const Case cases[] = {
      {"ShownThenSceneGone", true, true},
      {"ShownThenDisabled", true, false},
      {"LoadingThenSceneGone", false, true},
      {"LoadingThenDisabled", false, false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // The cases share one world, so each gets its own scene path and asset id to keep a late
    // delivery from reaching another case.
    const std::string path = std::string("Scenes/") + each.name;
    const std::string id = std::string("notes/") + each.name;
    auto& view = Add<LiveEventNotificationContainerView>(path);
    world.Step();
    int continued = 0;
    const auto onContinue = [&] { ++continued; };
    Request(Event("One", "", "note#" + id), onContinue);
    if (each.shown) {
      Deliver<LiveEventNotificationView>(id);
      ASSERT_EQ(Children(path), 1);
    }
    if (each.destroyed) {
      At(path).Destroy();
    } else {
      view.SetEnabled(false);
    }
    // Gives the destruction or the disabling a frame to take effect before the count is read.
    world.Step();
    EXPECT_EQ(continued, 1);
    // A load that ends afterwards shows nothing and does not go on again.
    if (!each.shown) Deliver<LiveEventNotificationView>(id);
    world.Step();
    EXPECT_EQ(continued, 1);
    // With the container gone there are no children to look at and no view left to send a request
    // to.
    if (each.destroyed) continue;
    EXPECT_EQ(Children(path), 0);
    // A container that is not running lets a request through at once.
    Request(Event("Two", "", "note#notes/two"), onContinue);
    EXPECT_EQ(continued, 2);
    // Removes the disabled container, so that the next case starts with its own container alone.
    At(path).Destroy();
    world.Step();
  }
}

TEST_F(LiveEventViewsTest, ANotificationDestroyedOnItsOwnGoesOnAndMakesRoomForTheNext) {
  Add<LiveEventNotificationContainerView>("Notifications");
  world.Step();
  std::vector<std::string> continued;
  Request(Event("One", "", "note#notes/one"), [&] { continued.push_back("first"); });
  Deliver<LiveEventNotificationView>("notes/one");
  ASSERT_EQ(Children("Notifications"), 1);
  // Destroys the notification's object directly, without Close; the container must notice this by
  // itself.
  At("Notifications").Children().front()->Destroy();
  world.Step();
  EXPECT_THAT(continued, testing::ElementsAre("first"));

  Request(Event("Two", "", "note#notes/two"), [&] { continued.push_back("second"); });
  // The second request is held, not passed through, which shows that the container counts itself
  // as free again after the destruction. Were it still busy, "second" would already be in the
  // list.
  EXPECT_THAT(continued, testing::ElementsAre("first"));
  Deliver<LiveEventNotificationView>("notes/two");
  ASSERT_EQ(Children("Notifications"), 1);
  At("Notifications").Children().front()->GetComponent<LiveEventNotificationView>()->Close();
  world.Step();
  EXPECT_THAT(continued, testing::ElementsAre("first", "second"));
}

TEST_F(LiveEventViewsTest, ADecorationThatIsNoLongerWantedWhenItArrivesIsDropped) {
  Add<LiveEventInstantiatorView>("Bonus", R"({"targetName": "GetBonus", "targetTransform": "Bonus/Place",
      "templateAsset": "decorations/plain", "variants": [{"value": 2, "templateAsset": "decorations/double"}]})");
  // The view starts while the active list is empty, so it is the change raised below that makes it
  // ask for assets.
  world.Step();
  events->active = {Event("GetBonus", "", "", {2})};
  LiveEventChangedEvent changed;
  changed.data = events->active.front();
  changed.isActive = true;
  world.RootContainer().Resolve<Backend::IEventService>()->Raise(changed);
  // The event's parameter 2 equals the variant's value, so the variant is requested too, after the
  // plain asset.
  EXPECT_THAT(Assets().requested, testing::ElementsAre("decorations/plain", "decorations/double"));

  Deliver<LiveEventNotificationView>("decorations/plain");
  Deliver<LiveEventNotificationView>("decorations/double");
  world.Step();
  // The plain decoration arrives first and yet leaves no child behind: the variant has replaced it
  // as the wanted one. The component put on the templates plays no part, as the checks look at
  // count and name.
  ASSERT_EQ(Children("Bonus/Place"), 1);
  EXPECT_EQ(At("Bonus/Place").Children().front()->Name(), "decorations/double");
}

TEST_F(LiveEventViewsTest, ThePlacementShowsEachNotificationInTurnAndThenGoesOn) {
  events->active = {Event("One", "", "one#notes/one"), Event("Bare"), Event("Two", "", "two#notes/two")};
  const auto handler = CreateAsset<LiveEventPlacementHandler>();
  // The handler is an asset made outside the container, so its dependencies have to be injected by
  // hand before Invoke.
  world.RootContainer().Inject(*handler);
  // Owned jointly with the listener, because the world is a fixture member and outlives the locals
  // of this test.
  const auto shown = std::make_shared<std::vector<std::pair<std::string, Callback<>>>>();
  // Takes the place of a notification container: it records each request and keeps the
  // continuation, so the test decides when a notification ends.
  world.RootContainer().Resolve<Backend::IEventService>()->AddListener<ShowLiveEventNotificationEvent>(
      &world, [shown](const ShowLiveEventNotificationEvent& request) {
        shown->emplace_back(request.data->Name(), request.continuation);
      });
  bool finished = false;
  handler->Invoke(Json(), [&] { finished = true; });
  ASSERT_EQ(shown->size(), 1);
  EXPECT_EQ(shown->back().first, "One");
  shown->back().second();
  // The next request is raised from within the continuation. "Bare" has no notification and is
  // passed over, so "Two" follows "One" directly.
  ASSERT_EQ(shown->size(), 2);
  EXPECT_EQ(shown->back().first, "Two");
  // The handler's own continuation waits for the last notification to end, not for the last one to
  // be requested.
  EXPECT_FALSE(finished);
  shown->back().second();
  EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace Orvane::Solitaire
