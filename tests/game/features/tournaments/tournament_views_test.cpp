/*
 * Drives the tournament views against a simulated device and server, with tournament 1 as the
 * current one. Install supplies the bindings, and the fixture's constructor signs the player in
 * before it asks for the service. A test then adds the scene objects that its view names by path
 * in JSON fields, often after Enroll has made the player a participant. Answers from the server
 * arrive while the device runs, so the tests wait with RunUntil on an effect such as a
 * switched-off panel or a changed ID.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/foundation/aspects/aspects.h"
#include "backend/services/asset/asset_service.h"
#include "backend/services/reward/reward_service.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/features/hub/event_hub_model.h"
#include "game/features/hub/inbox_data.h"
#include "game/features/tournaments/tournament_indicator_view.h"
#include "game/features/tournaments/tournament_panel_view.h"
#include "game/features/tournaments/tournament_service.h"
#include "game/features/tournaments/tournament_status_panel_view.h"
#include "game/shell/scenes/scene_service.h"
#include "tests/backend_support/scene_fixture.h"
#include "tests/backend_support/services_test.h"
#include "tests/game/shell/shell_test.h"

namespace Orvane::Solitaire {
namespace {

using State = TournamentIndicatorView::State;

// Stands in for the scene service: the current scene is fixed, and a request to load another one
// changes nothing, so the objects that a test has built stay in place.
struct LobbyScene final : Object, ISceneService {
  static void Describe(Type<LobbyScene>& type) { type.Implements<ISceneService>(); }
  std::string CurrentScene() const override { return "WorldSelection"; }
  // Returned by reference, so the value has to live in a member. Nothing here assigns it, so there
  // is no previous scene.
  const std::optional<std::string>& PreviousScene() const override { return previous; }
  using ISceneService::LoadScene;
  void LoadScene(std::function<std::string()>, bool) override {}
  std::optional<std::string> previous;
};
ORVANE_TYPE(LobbyScene);

void Install(Container& container) {
  container.BindAll<Backend::Aspects>();
  container.Bind<EventHubModel>().Eager();
  container.Bind<ISceneService>().To<LobbyScene>();
  container.BindAll<InboxData>();
  InstallRewardClaims(container);
  Backend::InstallService(container, CreateAsset<Backend::AssetServiceConfig>());
  Backend::InstallService(container, CreateAsset<Backend::RewardServiceConfig>());
  // The ID set here is the one that Enroll waits for; the two have to change together.
  auto config = CreateAsset<TournamentServiceConfig>();
  config->enabled = true;
  config->currentTournamentID = 1;
  Backend::InstallService(container, config);
}

class TournamentViewsTest : public Testing::ServicesTest {
 protected:
  TournamentViewsTest() : ServicesTest(Install) {
    // The flag is on the server before the player signs in, and the service is asked for after
    // both, so it never has to cope with a player who is not signed in.
    server.SetRemoteConfig("TournamentServiceConfig__enabled", nlohmann::json(true));
    SignIn();
    // Called for its effect alone: the service exists from here on, before a test adds the first
    // view.
    device.Get<TournamentService>();
  }

  TournamentService& Service() { return device.Get<TournamentService>(); }
  // A reference into the local storage, so clearing it in a test changes what the service itself
  // reads.
  TournamentCache& Cache() { return device.Get<Backend::LocalStorage<TournamentCache>>().Value(); }

  // Waits for the answer and for its effect. A request that ends without setting the ID to 1 does
  // not satisfy the condition.
  void Enroll() {
    const auto enrolled = Service().Enroll();
    device.RunUntil([&] { return !enrolled.IsPending() && Service().Data().ID() == 1; });
  }

  // The container of the panels, under "Panels/Content", after the team panel has been given its fields.
  TournamentPanelView& AddPanels() {
    World& world = device.GetWorld();
    // The award and status panels come first, so that the paths in the container's fields below
    // lead to objects that already carry their components.
    Testing::AddComponent<TournamentAwardPanelView>(world, "Panels/Content/Award");
    Testing::AddComponent<TournamentStatusPanelView>(world, "Panels/Content/Status");
    return Testing::AddComponent<TournamentPanelView>(
        world, "Panels",
        R"({"content": "Panels/Content", "teamPanel": "Panels/Content/Team", "statusPanel": "Panels/Content/Status",
            "awardPanel": "Panels/Content/Award"})");
  }
};

// While the details are on their way the times are unknown: the tournament is not taken for over.
TEST_F(TournamentViewsTest, WithoutTheDetailsTheIndicatorWritesNothingAndShowsNothing) {
  Enroll();
  auto& indicator = Testing::AddComponent<TournamentIndicatorView>(device.GetWorld(), "Indicator");
  EXPECT_EQ(indicator.GetCurrentState(), State::Active) << "with the details, the tournament runs";

  // This takes away the stored details but not the enrolment, which is why the state can fall to
  // Disabled while the ID stays 1.
  Cache().Clear();
  EXPECT_EQ(indicator.GetCurrentState(), State::Disabled);
  EXPECT_EQ(Service().Data().ID(), 1) << "the player is not thrown out";
}

// A join that the server refuses (here: no enrolment) says why and gives the choice back.
TEST_F(TournamentViewsTest, AFailedJoinLetsThePlayerChooseAgain) {
  World& world = device.GetWorld();
  auto& group = Testing::AddComponent<CanvasGroup>(world, "Team");
  Testing::AddComponent<Text>(world, "Team/Error");
  auto& panel = Testing::AddComponent<TournamentTeamPanelView>(world, "Team",
                                                               R"({"canvasGroup": "Team", "errorText": "Team/Error"})");
  // Switched off by hand, because the wait below ends as soon as this object is active. Left on,
  // it would end the wait before the server had refused anything.
  Testing::ObjectAt(world, "Team/Error").SetActive(false);
  panel.JoinTeam("Hearts");
  device.RunUntil([&] { return Testing::ObjectAt(world, "Team/Error").ActiveSelf(); });
  EXPECT_TRUE(group.interactable);
  EXPECT_FALSE(Testing::ObjectAt(world, "Team/Error").GetComponent<Text>()->GetText().empty());
}

// The panel that a join switched off comes again, in the same visit, for the next tournament's choice: its teams take
// taps again, and the reason that an earlier join failed is gone. While a join waits for the server, the panel says so,
// until the answer or the refusal.
TEST_F(TournamentViewsTest, TheNextChoiceOfTeamTakesTapsAgain) {
  Enroll();
  World& world = device.GetWorld();
  auto& group = Testing::AddComponent<CanvasGroup>(world, "Panels/Content/Team");
  Testing::AddComponent<Text>(world, "Panels/Content/Team/Error");
  Testing::AddComponent<Image>(world, "Panels/Content/Team/Joining");
  auto& team = Testing::AddComponent<TournamentTeamPanelView>(
      world, "Panels/Content/Team",
      R"({"canvasGroup": "Panels/Content/Team", "errorText": "Panels/Content/Team/Error",
          "waiting": "Panels/Content/Team/Joining"})");
  TournamentPanelView& panels = AddPanels();
  // The two panels refer to each other, so this field has to come later: the container's fields
  // need the team panel, and onJoin needs the container, which exists only after AddPanels.
  Testing::ReadFields(world, ValueOf(team), R"({"onJoin": {"target": "Panels", "call": "TournamentPanelView.Hide"}})");
  SceneObject& error = Testing::ObjectAt(world, "Panels/Content/Team/Error");
  SceneObject& joining = Testing::ObjectAt(world, "Panels/Content/Team/Joining");

  // The order matters. The refusal is brought about by moving the server's clock, and that move
  // would also spoil a successful join after it. The second round also checks that the panel comes
  // back fresh after a join that worked.
  for (const std::string_view outcome : {"joined", "refused"}) {
    Service().Data().SetTeam("");
    panels.ShowTeamPanelIfNeeded();
    ASSERT_TRUE(team.Owner().ActiveInHierarchy()) << outcome;
    EXPECT_TRUE(group.interactable) << outcome;
    EXPECT_FALSE(error.ActiveSelf()) << outcome;
    EXPECT_FALSE(joining.ActiveSelf()) << outcome;
    if (outcome == "refused") server.SetClock(1801440000 + 10);
    team.JoinTeam("Hearts");
    // Read before the device runs again, so the locked group and the waiting sign come from the
    // call itself and not from the answer.
    EXPECT_FALSE(group.interactable) << outcome;
    EXPECT_TRUE(joining.ActiveSelf()) << outcome << ": the join waits for the server";
    // Each outcome has its own sign. A join that succeeds calls Hide through onJoin, which makes
    // the team panel inactive in the hierarchy; a refusal leaves the panel up and shows the error.
    device.RunUntil([&] { return !team.Owner().ActiveInHierarchy() || error.ActiveSelf(); });
    EXPECT_FALSE(joining.ActiveSelf()) << outcome << ": the server has answered";
    // After a successful join the panels are hidden already and this is a repeat. After a refusal
    // it is what puts them away, so that the next showing is a new one.
    panels.Hide();
  }
  // Hiding the panels leaves the text of the last refusal in place, so it can still be read here.
  EXPECT_EQ(error.GetComponent<Text>()->GetText(), "This tournament has ended.");
  // The loop has shown the panel after a success; this shows it once more after a refusal, when
  // there is an old error to take down.
  Service().Data().SetTeam("");
  panels.ShowTeamPanelIfNeeded();
  EXPECT_TRUE(group.interactable);
  EXPECT_FALSE(error.ActiveSelf());
}

// A team that the standings do not list has no standing and no prize, and Collect still ends the tournament.
TEST_F(TournamentViewsTest, AnAwardForAnUnlistedTeamShowsNoPrizeAndStillCompletes) {
  Enroll();
  // The standings are fetched before the panel is set up, so the place 0 below means a team that
  // is missing from them, not standings that are missing.
  const auto scores = Service().GetScores();
  device.RunUntil([&] { return !scores.IsPending(); });
  World& world = device.GetWorld();
  for (const char* path : {"Award/Body", "Award/Prize"}) Testing::AddComponent<Text>(world, path);
  Testing::AddComponent<Image>(world, "Award/Icon");
  Testing::AddComponent<Button>(world, "Award/Collect");
  auto& award = Testing::AddComponent<TournamentAwardPanelView>(
      world, "Award",
      R"({"bodyText": {"target": "Award/Body", "format": "{0} came {1} of {2}"}, "prizeText": {"target": "Award/Prize"},
          "prizeImage": "Award/Icon",
          "collectButton": "Award/Collect"})");
  Service().Data().SetTeam("Jokers");
  award.Initialize();
  device.Run(0.1);
  // The format receives "You", 0 and 5: an unlisted team gets place 0, while the last number is
  // still filled in.
  EXPECT_EQ(Testing::ObjectAt(world, "Award/Body").GetComponent<Text>()->GetText(), "You came 0 of 5");
  EXPECT_FALSE(Testing::ObjectAt(world, "Award/Prize").ActiveSelf());

  // The server and the device's world keep separate clocks, so both are moved. Skip takes a length
  // and not a time, hence the subtraction: however long the test has run so far, the world ends up
  // at 1801440010, level with the server.
  server.SetClock(1801440000 + 10);
  world.GetClock().Skip(static_cast<double>(1801440000 + 10 - world.GetClock().UnixSeconds()));
  award.Collect();
  // An ID of 0 means that the player is in no tournament, which is the sign that Collect went
  // through.
  device.RunUntil([&] { return Service().Data().ID() == 0; });
}

// The choice of team waits for the placements' popups and for a bonus game, and placements wait while it shows.
TEST_F(TournamentViewsTest, TheChoiceOfTeamTakesItsTurnWithOtherPopups) {
  Enroll();
  World& world = device.GetWorld();
  const Handle<Backend::IBlockade> blockade = &device.Get<Backend::IBlockade>();
  Testing::AddComponent<TournamentTeamPanelView>(world, "Panels/Content/Team");
  TournamentPanelView& panels = AddPanels();
  SceneObject& content = Testing::ObjectAt(world, "Panels/Content");
  // Hidden by hand, so that content found active later can only have been shown by the panel's
  // turn coming up.
  content.SetActive(false);

  // Declared before the turn and the token that are given its address, so it is destroyed after
  // them.
  Object offer;
  Backend::PopupTurn offerTurn;
  offerTurn.Take(blockade, &offer, [] {});
  // A second hold, independent of the popup turn. Giving back one of the two must not be enough to
  // show the panel.
  const Backend::BlockadeToken game = blockade->Block(&offer, Backend::PopupTurnTarget::Game);
  // Asked for once, while both holds are in place. The request is remembered, and the content
  // appears inside the Unblock call below without being asked for again.
  panels.ShowTeamPanelIfNeeded();
  EXPECT_FALSE(content.ActiveSelf());
  offerTurn.Release();
  EXPECT_FALSE(content.ActiveSelf()) << "a bonus game still runs";
  game.Unblock();
  EXPECT_TRUE(content.ActiveSelf());

  // Now the roles are reversed. The panel has the turn, so this Take is left waiting, and Hide
  // passes the turn on to it without a second Take.
  offerTurn.Take(blockade, &offer, [] {});
  EXPECT_FALSE(offerTurn.Held());
  panels.Hide();
  EXPECT_TRUE(offerTurn.Held());
}

}  // namespace
}  // namespace Orvane::Solitaire
