// A pick'em game always ends, ends once, and pays once, whatever fails and whatever is pressed how often.
#include "backend/foundation/utility/blockade.h"
#include "backend/services/asset/asset_service.h"
#include "backend/services/reward/reward.h"
#include "engine/content/template.h"
#include "game/model/blockade_type.h"
#include "game/shell/events/level_end_events.h"
#include "game/ui/pickem/pickem_game.h"
#include "game/ui/pickem/pickem_game_container.h"
#include "game/ui/pickem/pickem_game_popup.h"
#include "server/backend_server.h"
#include "tests/backend_support/scene_fixture.h"
#include "tests/game/ui/whole_game_test.h"

namespace Orvane::Solitaire {
namespace {

class PickemTest : public WholeGameTest {
 protected:
  PickemTest() {
    Get<Backend::IEventService>().AddListener<CompletePickemGameEvent>(this, &PickemTest::OnEnd);
    Get<Backend::IEventService>().AddListener<Backend::RewardGivenEvent>(
        this, [this](const Backend::RewardGivenEvent& event) { given.push_back(event.reward); });
    OpenSceneWith<PickemGameInstantiator>("WorldSelection");
  }

  void Start() { Get<Backend::IEventService>().Raise(InitializePickemGameEvent()); }

  // A second host, on an object of its own, whose loads go through the container's asset service; its first frame is
  // still to come.
  void AddHost(const std::string& object, const std::string& templateAsset, Container& assets) {
    const auto instantiator = std::make_shared<PickemGameInstantiator>();
    Testing::ReadFields(play.GetWorld(), ValueOf(*instantiator), R"({"templateAsset": ")" + templateAsset + R"("})");
    Testing::ObjectAt(play.GetWorld(), object).Attach(instantiator, &assets);
  }
  bool PlacementsBlocked() { return Get<Backend::IBlockade>().IsBlocked(BlockadeType::Placements); }

  template <class T>
  std::vector<Handle<T>> InScene() {
    return play.GetWorld().SceneRoot().GetComponentsInChildren<T>(Search::IncludeInactive);
  }

  void OnEnd(const CompletePickemGameEvent& event) {
    ++completions;
    if (event.played) ++played;
  }

  int completions = 0;
  // Of the completions, the games played to their end.
  int played = 0;
  std::vector<Backend::Reward> given;
};

TEST_F(PickemTest, AGameWhoseBoardNeverCameEndsOnceWithNoPrize) {
  play.AllowError("ServerCallFailed");
  play.AllowError("Lost the database");
  play.AllowError("cannot be reached");
  play.OwnServer().Stop();
  Start();
  play.WaitFor([this] { return completions == 1 ? "" : "the game has not ended"; });
  EXPECT_FALSE(PlacementsBlocked());

  Get<Backend::IEventService>().Raise(ShowPickemGameEvent());
  play.Step(10);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(played, 0) << "a game never shown was not played";
  EXPECT_TRUE(given.empty());
}

// The post-level popup waits for the game's end, so a game whose popup could not be made ends when it is due to be
// shown, whether that comes before or after the load failed; the board that the game earned is claimed all the same.
TEST_F(PickemTest, AGameWhosePopupCouldNotBeMadeEndsOnceAndPaysOnce) {
  play.AllowError("missing");
  play.GetWorld().LoadScene("World");
  WaitForScene("World");
  Container assets(&play.GetWorld().RootContainer());
  assets.BindAll<Testing::ManualAssetService>();
  std::size_t paid = 0;
  for (const bool showFirst : {false, true}) {
    const std::string host = showFirst ? "Early" : "Late";
    AddHost(host, "screens/pickem/missing", assets);
    play.Step();
    const int before = completions;
    Start();
    EXPECT_TRUE(PlacementsBlocked()) << host;
    if (showFirst) Get<Backend::IEventService>().Raise(ShowPickemGameEvent());
    play.Step(10);
    EXPECT_EQ(completions, before) << host;
    assets.Resolve<Testing::ManualAssetService>()->Deliver("screens/pickem/missing", nullptr);
    play.Step();
    EXPECT_FALSE(PlacementsBlocked()) << host;
    if (!showFirst) {
      play.Step(10);
      EXPECT_EQ(completions, before) << host;
      Get<Backend::IEventService>().Raise(ShowPickemGameEvent());
    }
    play.WaitFor([&] { return completions > before ? "" : "the game has not ended"; });
    play.WaitFor([&] { return given.size() > paid ? "" : "the board's prizes were not given"; });
    Get<Backend::IEventService>().Raise(ShowPickemGameEvent());
    Start();
    play.Step(60);
    EXPECT_EQ(completions, before + 1) << host;
    EXPECT_FALSE(PlacementsBlocked()) << host;
    for (const Backend::Reward& prize : given) EXPECT_NE(prize.name, "blocker") << host;
    paid = given.size();
    Testing::ObjectAt(play.GetWorld(), host).Destroy();
    play.Step();
  }
  play.Step(60);
  EXPECT_EQ(given.size(), paid);
  EXPECT_EQ(played, 0) << "a game never shown was not played";
}

// Under load the popup can still be on its way when the results ask for the game: the board must come all the same.
TEST_F(PickemTest, AGameAskedForBeforeItsPopupWasMadeIsShown) {
  std::shared_ptr<Template> popupTemplate;
  std::shared_ptr<PickemGameElements> elements;
  Backend::IAssetService& real = Get<Backend::IAssetService>();
  real.Load<Template>(Backend::AssetReference("screens/pickem/level"),
                      {this, [&](const std::shared_ptr<Template>& loaded) { popupTemplate = loaded; }});
  real.Load<PickemGameElements>(Backend::AssetReference("screens/pickem/elements"),
                                {this, [&](const std::shared_ptr<PickemGameElements>& loaded) { elements = loaded; }});
  play.WaitFor([&] { return popupTemplate && elements ? "" : "the pictures have not loaded"; });

  play.GetWorld().LoadScene("World");
  WaitForScene("World");
  Container assets(&play.GetWorld().RootContainer());
  assets.BindAll<Testing::ManualAssetService>();
  assets.Resolve<Testing::ManualAssetService>()->Cache("screens/pickem/elements", elements);
  AddHost("Slow", "screens/pickem/level", assets);
  play.Step();

  Start();
  Get<Backend::IEventService>().Raise(ShowPickemGameEvent());
  play.Step(10);
  assets.Resolve<Testing::ManualAssetService>()->Deliver("screens/pickem/level", popupTemplate);
  play.WaitFor([this] { return InScene<PickemGameItem>().empty() ? "no board" : ""; });
  ASSERT_EQ(InScene<PickemGamePopup>().size(), 1U);
  EXPECT_TRUE(InScene<PickemGamePopup>().front()->Owner().FindDescendant("Visible")->ActiveInHierarchy());
  EXPECT_EQ(completions, 0);
}

// The results hear a request from the moment they are made, as when a prize starts a game while the level's scene is
// being built, so its host must hear it too; and a show that a host never had a request for ends at once.
TEST_F(PickemTest, AGameAskedForBeforeItsHostsFirstFrameIsShown) {
  play.GetWorld().LoadScene("World");
  WaitForScene("World");
  Container assets(&play.GetWorld().RootContainer());
  AddHost("Early", "screens/pickem/level", assets);
  Start();
  play.Step();
  Get<Backend::IEventService>().Raise(ShowPickemGameEvent());
  play.WaitFor([this] { return InScene<PickemGameItem>().empty() ? "no board" : ""; });
  EXPECT_EQ(completions, 0);

  Testing::ObjectAt(play.GetWorld(), "Early").Destroy();
  AddHost("Unasked", "screens/pickem/level", assets);
  play.Step();
  Get<Backend::IEventService>().Raise(ShowPickemGameEvent());
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(PlacementsBlocked());
}

// A game whose popup or pictures never come is not waited for without end: after a while the game goes on without
// it, once, and the board that it earned is claimed, so its prizes are given once.
TEST_F(PickemTest, AGameThatNeverComesIsGivenUpOnAndPaysOnce) {
  std::shared_ptr<Template> popupTemplate;
  Get<Backend::IAssetService>().Load<Template>(
      Backend::AssetReference("screens/pickem/level"),
      {this, [&](const std::shared_ptr<Template>& loaded) { popupTemplate = loaded; }});
  play.WaitFor([&] { return popupTemplate ? "" : "the popup has not loaded"; });
  play.GetWorld().LoadScene("World");
  WaitForScene("World");
  std::size_t paid = 0;
  for (const std::string missing : {"popup", "pictures"}) {
    Container assets(&play.GetWorld().RootContainer());
    assets.BindAll<Testing::ManualAssetService>();
    if (missing == "pictures")
      assets.Resolve<Testing::ManualAssetService>()->Cache("screens/pickem/level", popupTemplate);
    AddHost(missing, "screens/pickem/level", assets);
    play.Step();
    const int before = completions;
    Start();
    Get<Backend::IEventService>().Raise(ShowPickemGameEvent());
    play.Step(60 * 15);
    EXPECT_EQ(completions, before) << missing;
    play.WaitFor([&] { return completions > before ? "" : "the game has not ended"; });
    EXPECT_FALSE(PlacementsBlocked()) << missing;
    play.WaitFor([&] { return given.size() > paid ? "" : "the board's prizes were not given"; });
    if (missing == "popup")
      assets.Resolve<Testing::ManualAssetService>()->Deliver("screens/pickem/level", popupTemplate);
    play.Step(60);
    EXPECT_EQ(completions, before + 1) << missing;
    EXPECT_TRUE(InScene<PickemGameItem>().empty()) << missing;
    paid = given.size();
    Testing::ObjectAt(play.GetWorld(), missing).Destroy();
    play.Step();
  }
  play.Step(60);
  EXPECT_EQ(given.size(), paid);
  EXPECT_EQ(played, 0) << "a game given up on was not played";
}

TEST_F(PickemTest, ASceneThatEndsMidGameLetsThePlacementsGoOn) {
  Start();
  play.WaitFor([this] { return InScene<PickemGameItem>().empty() ? "no board" : ""; });
  EXPECT_TRUE(PlacementsBlocked());
  play.GetWorld().LoadScene("World");
  WaitForScene("World");
  EXPECT_FALSE(PlacementsBlocked());
}

TEST_F(PickemTest, SecondPressesGiveNothingMore) {
  Start();
  play.WaitFor([this] { return InScene<PickemGameItem>().empty() ? "no board" : ""; });
  for (const Handle<PickemGameItem>& item : InScene<PickemGameItem>()) {
    item->Select();
    item->Select();
  }
  PickemGameContainer& board = *InScene<PickemGameContainer>().front();
  board.Close();
  board.Close();
  PickemGamePopup& popup = *InScene<PickemGamePopup>().front();
  popup.Close();
  const std::vector<Backend::Reward> prizes = given;
  ASSERT_FALSE(prizes.empty());
  for (const Backend::Reward& prize : prizes) EXPECT_NE(prize.name, "blocker");
  popup.Close();
  play.WaitFor([this] { return completions == 1 ? "" : "the game has not ended"; });
  popup.CompletePickem();
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(played, 1);
  EXPECT_EQ(given, prizes);
}

}  // namespace
}  // namespace Orvane::Solitaire
