// The way on from a won level, when the coins change under the player's hand.
#include "game/shell/player/player_service.h"
#include "tests/game/ui/whole_game_test.h"
#include "tools/playtest/hand.h"
#include "tools/playtest/script.h"

namespace Orvane::Solitaire {
namespace {

using NextLevelTest = WholeGameTest;

// The results hide as the tap is taken, and the next level is asked for only once the scenery has turned. Coins that go
// in between, as the server's count arrives or another device spends them, must not leave the player before an empty
// table.
TEST_F(NextLevelTest, CoinsThatGoWhileTheSceneryTurnsLeadBackToTheMap) {
  for (const char* line : {"enter-level 0 0 0", "play-level", "expect-text Buttons/Onward Next*", "settle"})
    Playtest::RunLine(play, Playtest::ScriptLine(line));

  Playtest::Hand(play).Tap("Buttons/Onward");
  ASSERT_FALSE(play.GetWorld().FindObject("MatchContainer")) << "the tap did not take the results away";
  Get<PlayerData>().SetCoins(17);

  play.WaitForObject("Primary/Popup/Panel/Packs");
  WaitForScene("World");
  EXPECT_EQ(Get<PlayerData>().Coins(), 17);
}

}  // namespace
}  // namespace Orvane::Solitaire
