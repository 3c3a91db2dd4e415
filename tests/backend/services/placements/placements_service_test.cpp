/*
 * Drives the placements service on a test device against a test server and reads the outcome as a
 * string. Publish stores placements on the server and finishes an update, Fire raises the event
 * for the trigger "world", and the handler appends each text to the shared Popups, so the letters
 * tell what ran and in which order. Shown empties that string as it reads it.
 */
#include "backend/services/placements/placements_service.h"

#include <nlohmann/json.hpp>

#include "backend/foundation/events/event_service.h"
#include "backend/services/placements/placement_trigger.h"
#include "backend/services/placements/popup_turn.h"
#include "tests/backend_support/scene_fixture.h"
#include "tests/backend_support/services_test.h"
#include "tests/support/expected_log.h"

namespace Orvane::Backend {
namespace {

using enum PlacementEvent::Behavior;
using Testing::ExpectedLog;

struct Popups : Object {
  std::string shown;
  Callback<> close;
};

// Shows the data's "text", and stays up when there is a "modal".
struct PopupHandler : AbstractPlacementHandler {
  static void Describe(Type<PopupHandler>& type) {
    type.Base<AbstractPlacementHandler>().Inject(&PopupHandler::popups);
  }

  void Invoke(const Json& data, Callback<> continuation) override {
    popups->shown += data.at("text").get<std::string>();
    // Continuing before Invoke returns lets a row of plain popups run through within one Raise, so
    // Fire can read the whole result straight afterwards.
    if (!data.contains("modal")) return continuation();
    popups->close = continuation;
  }

  Handle<Popups> popups;
};
ORVANE_TYPE(PopupHandler);

void InstallPlacements(Container& container) {
  const auto config = CreateAsset<PlacementsServiceConfig>();
  config->SetLazyInstantiation(false);
  config->handlers = {CreateAsset<PopupHandler>("popup")};
  container.Bind<Popups>();
  InstallService(container, config);
}

nlohmann::json Popup(const char* text, const std::string& more = "{}") {
  nlohmann::json placement{{"n", "popup"}, {"d", {{"text", text}}}};
  // The patch goes into nested objects: {"d": {"modal": true}} leaves "text" in place beside
  // "modal", whereas {"d": 5} replaces the whole object.
  placement.merge_patch(nlohmann::json::parse(more));
  return placement;
}

class PlacementsServiceTest : public Testing::ServicesTest {
 protected:
  PlacementsServiceTest() : ServicesTest(&InstallPlacements) { SignIn(); }

  void Publish(const std::vector<nlohmann::json>& placements) {
    server.SetPlacements({{"default", {{"world", placements}}}, {"other", {{"world", {Popup("!")}}}}});
    device.GetWorld().GetClock().Skip(900);
    Finish(device.Get<PlacementsService>().Update());
  }

  std::string Shown() { return std::exchange(device.Get<Popups>().shown, {}); }

  std::string Fire(PlacementEvent::Behavior behavior = Always) {
    device.Get<IEventService>().Raise(PlacementEvent("world", behavior));
    return Shown();
  }
};

TEST_F(PlacementsServiceTest, ShowsThoseWhoseWindowAndConditionsHold) {
  // Publish skips 900 seconds, so the windows are judged at this time: "d", which ends then, stays
  // away, and "F", which starts then, shows.
  const std::int64_t now = device.GetWorld().GetClock().UnixSeconds() + 900;
  const auto window = [](std::int64_t start, std::int64_t end) {
    return fmt::format(R"({{"s": {}, "e": {}}})", start, end);
  };
  // Capitals are expected to show. One group under "c" whose conditions all hold is enough: "I"
  // passes by its second group, "j" fails on "false", the empty group of "H" holds, and "g" has no
  // group at all.
  Publish({Popup("A"), Popup("B", window(0, now + 60)), Popup("c", window(now - 60, 0)), Popup("d", window(0, now)),
           Popup("e", window(now + 60, now + 120)), Popup("F", window(now, now + 60)), Popup("g", R"({"c": []})"),
           Popup("H", R"({"c": [[]]})"), Popup("I", R"({"c": [["false"], ["1 < 2"]]})"),
           Popup("j", R"({"c": [["true", "false"]]})")});
  EXPECT_EQ(Fire(), "ABFHI");
  EXPECT_FALSE(device.Get<PlacementsService>().Update());

  device.Restart();
  EXPECT_EQ(Fire(), "ABFHI");
}

TEST_F(PlacementsServiceTest, RunsOneAtATimeEvenAcrossAFetchAndARepeatedContinuation) {
  Publish({Popup("A", R"({"d": {"modal": true}})"), Popup("B", R"({"d": {"modal": true}})"), Popup("C")});
  EXPECT_EQ(Fire(), "A");
  Publish({Popup("D")});
  EXPECT_EQ(Fire(), "");

  // Copied, because showing "B" overwrites the field. The second call must do nothing, or "C"
  // would come while "B" is still up.
  const Callback<> closeFirst = device.Get<Popups>().close;
  closeFirst();
  closeFirst();
  EXPECT_EQ(Shown(), "B");
  // "C" ends the row fired before the fetch, which keeps its old list; "D" comes from the second
  // Fire, which had to wait.
  device.Get<Popups>().close();
  EXPECT_EQ(Shown(), "CD");
}

TEST_F(PlacementsServiceTest, TakesTurnsWithAPopupThatCameWithoutAPlacement) {
  const Handle<IBlockade> blockade = &device.Get<IBlockade>();
  Object panel;
  PopupTurn panelTurn;
  Publish({Popup("A", R"({"d": {"modal": true}})"), Popup("B", R"({"d": {"modal": true}})"), Popup("C")});
  panelTurn.Take(blockade, &panel, [] {});
  EXPECT_EQ(Fire(), "");

  // The panel waits for the placements' whole row, not only for the one that shows.
  panelTurn.Release();
  EXPECT_EQ(Shown(), "A");
  bool panelShown = false;
  panelTurn.Take(blockade, &panel, [&] { panelShown = true; });
  // A bonus game that the first one's prize started holds up the next.
  const BlockadeToken game = blockade->Block(&panel, PopupTurnTarget::Game);
  device.Get<Popups>().close();
  EXPECT_EQ(Shown(), "");
  game.Unblock();
  EXPECT_EQ(Shown(), "B");
  EXPECT_FALSE(panelShown);
  // "C" is not modal, so the row ends as soon as it shows, and the panel gets its turn within this
  // same call.
  device.Get<Popups>().close();
  EXPECT_EQ(Shown(), "C");
  EXPECT_TRUE(panelShown);

  // Those fired while it shows come when it has gone.
  EXPECT_EQ(Fire(), "");
  panelTurn.Release();
  EXPECT_EQ(Shown(), "A");
}

TEST_F(PlacementsServiceTest, AOnceTriggerIsSpentUntilTheNextSignOut) {
  // This raise finds nothing to show but spends the trigger all the same, so the one after Publish
  // shows nothing either.
  EXPECT_EQ(Fire(Once), "");
  Publish({Popup("A")});
  EXPECT_EQ(Fire(Once), "");
  device.Get<IAuthenticationService>().SignOut();
  SignIn();
  EXPECT_EQ(Fire(Once), "A");
  EXPECT_EQ(Fire(Once), "");
}

TEST_F(PlacementsServiceTest, ASceneFiresItsTriggerOnceItHasStarted) {
  Publish({Popup("A")});
  for (const char* object : {"First", "Second"}) {
    Testing::AddComponent<PlacementTrigger>(device.GetWorld(), object,
                                            R"({"placementName": "world", "behavior": "Once"})");
  }
  EXPECT_EQ(Shown(), "");
  device.Run(1);
  EXPECT_EQ(Shown(), "A");
}

TEST_F(PlacementsServiceTest, BadPlacementsDoNotHoldUpTheRest) {
  Publish({Popup("a", R"({"n": "unheard of"})"), Popup("b", R"({"d": 5})"), Popup("C")});
  const ExpectedLog unknown("No handler found for placement type unheard of");
  const ExpectedLog unreadable("Placement popup");
  EXPECT_EQ(Fire(), "C");

  const ExpectedLog malformed("default");
  // A string where the list of groups belongs spoils the new set, so the earlier one stays in use:
  // "C" shows again, and its two bad neighbours fail again while the expectations above are still
  // in scope.
  Publish({Popup("d", R"({"c": "true"})")});
  EXPECT_EQ(Fire(), "C");
}

}  // namespace
}  // namespace Orvane::Backend
