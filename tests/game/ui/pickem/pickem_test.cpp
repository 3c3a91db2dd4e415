// A pick'em game always ends, ends once, and pays once, whatever fails and whatever is pressed how often.
#include "backend/foundation/utility/blockade.h"
#include "backend/services/reward/reward.h"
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
    Get<Backend::IEventService>().AddListener<CompletePickemGameEvent>(this, [this] { ++completions; });
    Get<Backend::IEventService>().AddListener<Backend::RewardGivenEvent>(
        this, [this](const Backend::RewardGivenEvent& event) { given.push_back(event.reward); });
    OpenSceneWith<PickemGameInstantiator>("WorldSelection");
  }

  void Start() { Get<Backend::IEventService>().Raise(InitializePickemGameEvent()); }
  bool PlacementsBlocked() { return Get<Backend::IBlockade>().IsBlocked(BlockadeType::Placements); }

  template <class T>
  std::vector<Handle<T>> InScene() {
    return play.GetWorld().SceneRoot().GetComponentsInChildren<T>(Search::IncludeInactive);
  }

  int completions = 0;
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
  EXPECT_TRUE(given.empty());
}

// The post-level popup waits for the game's end, so a game whose popup could not be made ends when it is due to be
// shown, whether that comes before or after the load failed.
TEST_F(PickemTest, AGameWhosePopupCouldNotBeMadeEndsOnceWithNoPrize) {
  play.AllowError("missing");
  play.GetWorld().LoadScene("World");
  WaitForScene("World");
  Container assets(&play.GetWorld().RootContainer());
  assets.BindAll<Testing::ManualAssetService>();
  for (const bool showFirst : {false, true}) {
    const std::string host = showFirst ? "Early" : "Late";
    const auto instantiator = std::make_shared<PickemGameInstantiator>();
    Testing::ReadFields(play.GetWorld(), ValueOf(*instantiator), R"({"templateAsset": "screens/pickem/missing"})");
    Testing::ObjectAt(play.GetWorld(), host).Attach(instantiator, &assets);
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
    Get<Backend::IEventService>().Raise(ShowPickemGameEvent());
    Start();
    play.Step(10);
    EXPECT_EQ(completions, before + 1) << host;
    EXPECT_FALSE(PlacementsBlocked()) << host;
    Testing::ObjectAt(play.GetWorld(), host).Destroy();
    play.Step();
  }
  EXPECT_TRUE(given.empty());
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
  EXPECT_EQ(given, prizes);
}

}  // namespace
}  // namespace Orvane::Solitaire
